// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/textlistmodel.h"

#include "ui/deferredtext.h"
#include "ui/qtext.h"
#include "ui/shortened.h"

namespace quorlyn::ui {

// Presents a list it does not own to Qt's views. The row count and stamp are copies, renewed by
// refresh(), so the views see a steady count while the list changes. The list must outlive the
// model.
TextListModel::TextListModel(const TextList& items, QObject* parent)
    : QAbstractListModel(parent), items_(items), shownStamp_(items.stamp()),
      rows_(static_cast<int>(items.size())) {}

void TextListModel::refresh() {
    if (items_.stamp() == shownStamp_) return;
    beginResetModel();
    shownStamp_ = items_.stamp();
    rows_ = static_cast<int>(items_.size());
    // A box told of new items makes its first enabled item current, for a moment, before the
    // window puts back the text the state has; a screen reader would speak a name nobody
    // chose. While the views hear of the change no item is enabled, so none becomes current.
    refreshing_ = true;
    endResetModel();
    refreshing_ = false;
}

void TextListModel::release(int row) {
    emit layoutAboutToBeChanged();
    // Views hold their current item as a persistent index, which this makes invalid.
    changePersistentIndex(index(row, 0), QModelIndex());
    emit layoutChanged();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || index.row() >= rows_ || row >= items_.size()) return {};
    switch (role) {
    case Qt::DisplayRole: // as the drop-down lists it
        return shownText(items_[row]);
    case Qt::EditRole: // as the box shows it when the item becomes current (ui/deferredtext.h)
        return boxForm(items_[row]);
    default:
        return {};
    }
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || refreshing_) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace quorlyn::ui
