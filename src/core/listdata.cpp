// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listdata.h"

namespace quorlyn {

void NameSlot::clear() {
    name.clear();
    for (std::string& a : aliases_)
        a.clear();
    for (std::string& f : fields_)
        f.clear();
}

} // namespace quorlyn
