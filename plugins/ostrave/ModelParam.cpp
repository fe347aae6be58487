// Copy of the angular-pin parameter record.
#include "ModelParam.h"

void CopyModelParam(const ModelParam& source, ModelParam& target) {
    // Member-wise: every number, the extra texts and the three texts; the
    // strings own their text, so nothing is shared afterwards.
    target = source;
}
