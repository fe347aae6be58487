// Copy of the ejector and leader component parameter record.
#include "ModelParam.h"

void CopyModelParam(const ModelParam& source, ModelParam& target) {
    // Member-wise: every number, the alteration names and the texts; the
    // strings own their text, so nothing is shared afterwards.
    target = source;
}
