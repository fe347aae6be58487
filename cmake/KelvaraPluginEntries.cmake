# Entry numbers of the plug-ins: each exports CreateACISMold<N>_JAP.
set(ENTRY_ostrave 16)
set(ENTRY_skellan 17)
set(ENTRY_brondel 19)
set(ENTRY_morvath 21)
set(ENTRY_quorrin 24)
set(ENTRY_tessaly 25)
set(ENTRY_halvik 28)
