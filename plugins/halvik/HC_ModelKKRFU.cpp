// Without a shank E or a fitting M the thermocouple carries no part number.
#include "HC_ModelKKRFU.h"

bool HC_ModelKKRFU::MarkingOf(Marking& m) const {
    m = {m_ModelParam.E, -5, 8, m_ModelParam.M / 2};
    return m_ModelParam.E > 0 && m_ModelParam.M > 0;
}
