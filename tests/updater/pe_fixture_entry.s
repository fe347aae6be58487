# Entry point of the smallest program the linker can make.
	.globl start
start:
	ret
