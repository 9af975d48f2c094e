// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of the Name and Alias' boxes: a model over the TextList the window's state holds,
// with no item object or string of its own per item (the alias box may list 10,000). Each item
// is listed in the drop-down as a label shows a long text (ui/shortened.h); the box shows it
// as a box shows a long text until it takes it whole (Qt::EditRole, ui/deferredtext.h).
// The TextList outlives the model: the window deletes the boxes before its state.
#include "app/textlist.h"

#include <QAbstractListModel>

#include <cstdint>

namespace quorlyn::ui {

class TextListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    TextListModel(const TextList& items, QObject* parent);

    // Tells the views that the items changed since they were last shown; nothing when they
    // did not. Between two of these the views keep to the count they were told.
    void refresh();
    // Every view forgets the item of `row` as its current one, and nothing else changes: a
    // box that shows a text that is no item has no current item, and keeps its text as it is.
    void release(int row);

    const TextList& items() const { return items_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    const TextList& items_;
    std::uint64_t shownStamp_;
    int rows_;
    bool refreshing_ = false;
};

} // namespace quorlyn::ui
