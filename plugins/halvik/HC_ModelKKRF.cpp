// Without a fitting M the thermocouple carries no part number.
#include "HC_ModelKKRF.h"

bool CHC_ModelKKRF::MarkingOf(Marking& m) const {
    m = {m_ModelParam.M, -5, 8, m_ModelParam.M / 2};
    return m_ModelParam.M > 0;
}
