// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/layoutdialog.h"

#include "app/currentlist.h"
#include "app/listchange.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace quorlyn {
namespace {

// The whole-number part of a width, rounded down, in decimal digits.
std::optional<std::string> wholePartText(const StoredValue& stored) {
    const auto width = widthOf(stored);
    if (!width) return std::nullopt;
    // Rounds towards minus infinity, where the cast alone would cut towards zero: 854.7 gives 854,
    // but -0.5 gives -1.
    const double whole = std::floor(static_cast<double>(*width));
    // Beyond 15 digits the digits say nothing more; the number form keeps the box readable.
    if (std::fabs(whole) >= 1e15) return formatDouble(whole);
    // The limit above keeps the value well inside the range of long long, so the cast loses
    // nothing.
    return std::to_string(static_cast<long long>(whole));
}

// A default width as its box shows it: the whole-number part.
std::string wholeText(float width) {
    return std::to_string(static_cast<long long>(std::floor(width)));
}

} // namespace

std::string defaultSizesCaption(int field) {
    return wholeText(kDefaultLabelWidth) + "    " + wholeText(kDefaultTextboxWidths.at(field - 1));
}

bool clampSizeText(std::string& box, double smallest, double largest) {
    // A number too large for any width (1e999) is still a number, forced to the limit.
    const auto value = parseSaturatedNumber(box);
    if (!value) return false;
    // With 250 as the smallest, "200" becomes "250". Either way the box still holds a number, so
    // the second reading can be used without a check.
    if (*value < smallest) box = formatDouble(smallest);
    // Read again: the text may just have become the smallest width.
    if (*parseSaturatedNumber(box) > largest) box = formatDouble(largest);
    return true;
}

std::array<std::string, kFieldCount> LayoutDialog::defaultLabelSizes() {
    std::array<std::string, kFieldCount> t;
    t.fill(wholeText(kDefaultLabelWidth));
    return t;
}
std::array<std::string, kFieldCount> LayoutDialog::defaultTextboxSizes() {
    std::array<std::string, kFieldCount> t;
    for (int i = 0; i < kFieldCount; ++i)
        t[i] = wholeText(kDefaultTextboxWidths[i]);
    return t;
}

void LayoutDialog::load(const FileContext& ctx, const MainWindowState& w) {
    const CurrentList current = loadCurrentList(ctx, w);
    if (!current.complete()) return;
    for (int i = 1; i <= kFieldCount; ++i) {
        const FieldLayout& f = current.load.data.layout(i);
        const auto label = wholePartText(f.labelWidth);
        if (!label) return;
        txtLabelSize[i - 1] = *label;
        const auto textbox = wholePartText(f.textboxWidth);
        if (!textbox) return;
        txtTextboxSize[i - 1] = *textbox;
    }
}

void LayoutDialog::defaults() {
    txtLabelSize = defaultLabelSizes();
    txtTextboxSize = defaultTextboxSizes();
}

DialogEnd LayoutDialog::ok(const FileContext& ctx, MainWindowState& w, ListHistory* history) {
    notANumber.reset();
    const ListChangeEnd end = changeCurrentList(
        w, ctx, history, ListStepKind::Layout,
        [this](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
            for (int i = 0; i < kFieldCount; ++i) {
                if (!clampSizeText(txtLabelSize[i], kLabelSizeSmallest, kLabelSizeLargest)) {
                    notANumber = Box{i + 1, false};
                    return std::nullopt;
                }
                if (!clampSizeText(txtTextboxSize[i], kTextboxSizeSmallest, kTextboxSizeLargest)) {
                    notANumber = Box{i + 1, true};
                    return std::nullopt;
                }
            }
            for (int i = 1; i <= kFieldCount; ++i) {
                list.layout(i).labelWidth = StoredValue::ofText(txtLabelSize[i - 1]);
                list.layout(i).textboxWidth = StoredValue::ofText(txtTextboxSize[i - 1]);
            }
            // Every box holds a number within its limits now, so each converts.
            for (int i = 1; i <= kFieldCount; ++i)
                w.field(i).labelWidth = *widthOf(list.layout(i).labelWidth);
            for (int i = 1; i <= kFieldCount; ++i)
                w.field(i).textboxWidth = *widthOf(list.layout(i).textboxWidth);
            return Outcome::done(ListStepKind::Layout);
        });
    return end == ListChangeEnd::Written ? DialogEnd::Close : DialogEnd::StayOpen;
}

} // namespace quorlyn
