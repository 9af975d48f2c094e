#include "storage/listdata.h"

namespace quorlyn {

void NameSlot::clear() {
    name.clear();
    for (auto& a : aliases_)
        a.clear();
    for (auto& f : fields_)
        f.clear();
}

} // namespace quorlyn
