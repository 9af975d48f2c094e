// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listdata.h"

namespace quorlyn {

// Entry 0 belongs to field 1; the widths below follow the same order.
const std::array<const char*, kFieldCount> kDefaultCaptions = {
    "Nickname", "Age", "Height", "Phone #", "Email", "Location", "Comments", "Other", "Chat Type"};
const std::array<float, kFieldCount> kDefaultTextboxWidths = {3012.811f, 614.553f,  614.553f,
                                                              1214.118f, 3012.811f, 3012.811f,
                                                              3012.811f, 3012.811f, 3012.811f};

ListData newListData() {
    // Slots need no work here, since a fresh NameSlot already holds empty strings.
    ListData d;
    for (int i = 1; i <= kFieldCount; ++i) {
        d.layout(i).labelWidth = StoredValue::single(kDefaultLabelWidth);
        d.layout(i).textboxWidth = StoredValue::single(kDefaultTextboxWidths[i - 1]);
        d.layout(i).fieldName = kDefaultCaptions[i - 1];
    }
    // The order must follow the members of ListColors, as they are filled by position.
    d.colors = {StoredValue::whole(kDefaultColors[0]), StoredValue::whole(kDefaultColors[1]),
                StoredValue::whole(kDefaultColors[2]), StoredValue::whole(kDefaultColors[3]),
                StoredValue::whole(kDefaultColors[4])};
    return d;
}

void NameSlot::clear() {
    name.clear();
    // Each string is emptied but the vectors keep their 100 and 9 entries, without which alias()
    // and setField() would throw.
    for (std::string& a : aliases_)
        a.clear();
    for (std::string& f : fields_)
        f.clear();
}

} // namespace quorlyn
