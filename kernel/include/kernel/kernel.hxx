// The modelling layer in one include.
#pragma once

#include "kernel/api.hxx"
#include "kernel/assembly.hxx"
#include "kernel/entity.hxx"
#include "kernel/export.hxx"
#include "kernel/geom.hxx"
#include "kernel/interop.hxx"
