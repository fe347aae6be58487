// The names of a batch's output files, made from the rows' Order texts.
#pragma once

#include <string>
#include <vector>

#include "BatchRows.h"

// The Order text as a file name of the output folder: separators ('/', '\'),
// the drive colon, the characters other systems refuse in names (* ? " < > |)
// and control characters become '_'; spaces and dots at either end are
// dropped, so no name is "..", hidden or ends in a dot; at most 200 bytes,
// never cutting a UTF-8 character. Empty when nothing is left.
std::string SafeFileName(const std::string& order);

// Gives every row its name stem: the safe Order text, or "row-<line>" when
// that is empty. A row whose name an earlier row already has (letter case
// aside, as on case-blind file systems) is marked as clashing with it.
void NameOutputs(std::vector<BatchRow>& rows);
