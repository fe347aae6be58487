// The check every built model passes before an entry point hands it out.
#pragma once

#include "StdString.h"
#include "kernel/kernel.hxx"

// Every body of the model and of its sub-models must be a valid closed solid
// of positive volume. A body that is not gets one repair attempt and is
// checked again. When a body stays broken, or the model holds no body at
// all, the model is released, model becomes null and message receives why,
// naming the body by its place in the model (1 = first) and the order text:
//   "Body 2 of KEES16-50 is not a valid closed solid: a shell is open (free edge);"
//   "No body was made for KEES16-50;"
// Runs inside the kernel scope the model was built in.
void CheckOutputModel(asm_model*& model, const CString& order, CString& message);
