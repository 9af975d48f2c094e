// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/textlistmodel.h"

#include "ui/deferredtext.h"
#include "ui/qtext.h"
#include "ui/shortened.h"

namespace quorlyn::ui {

TextListModel::TextListModel(const TextList& items, QObject* parent)
    : QAbstractListModel(parent), items_(items), shownStamp_(items.stamp()),
      rows_(static_cast<int>(items.size())) {}

void TextListModel::refresh() {
    if (items_.stamp() == shownStamp_) return;
    beginResetModel();
    shownStamp_ = items_.stamp();
    rows_ = static_cast<int>(items_.size());
    endResetModel();
}

void TextListModel::release(int row) {
    emit layoutAboutToBeChanged();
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
    case kWholeTextRole:
        return qs(items_[row]);
    default:
        return {};
    }
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace quorlyn::ui
