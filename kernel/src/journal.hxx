// Inside the layer: the transaction journal beyond the hooks of entity_impl.hxx.
#pragma once

#include "entity_impl.hxx"

// Drops every journal record about the entities of a store being freed.
void journal_forget_store(entity_store* store);
// True while at least one transaction is open.
bool journal_active();
// Allocates into a given store (faces and edges live in their body's store).
ENTITY* store_adopt_into(entity_store* store, std::unique_ptr<ENTITY> e);
