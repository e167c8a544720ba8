/*
 * Keeps the tail of a selector's entries, after a fixed number of series, in step with the
 * collection's 元件盒, so that a list index minus series_count_ indexes boxes_. set_parts rebuilds
 * that tail only when the box names changed, then chooses again by name: the name remembered from
 * settings, else the box chosen before, which is kept as one extra last entry (gone_) if it is no
 * longer listed. chosen() and refusal() read the current index against boxes_ and gone_.
 * remembered() gives two settings rows, the index before the name, so that a box is found by its
 * name.
 */
#include "toolkit/box_choices.h"

#include "core/parts/box_stock.h"
#include "core/parts/part_box.h"
#include "core/solvers/combination_text.h"
#include "toolkit/qt_text.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

QString listed_name(const std::string& box)
{
    return to_qstring(stock_choice_prefix) + QString::fromStdString(box);
}

QString gone_name(const QString& box)
{
    return to_qstring(stock_choice_prefix) + box + QStringLiteral("（已删除）");
}

}  // namespace

BoxChoices::BoxChoices(QComboBox* list, int series_count, int fallback)
    : list_(list), series_count_(series_count), fallback_(fallback)
{
}

const StockChoice* BoxChoices::current_box() const
{
    // Negative for a series; equal to boxes_.size() on the gone entry; both give nullptr.
    const int box = list_->currentIndex() - series_count_;
    return box >= 0 && std::size_t(box) < boxes_.size() ? &boxes_[std::size_t(box)] : nullptr;
}

bool BoxChoices::gone_chosen() const
{
    // The gone entry sits right after the listed boxes: with 3 series and 2 boxes, at index 5.
    return !gone_.isEmpty() && list_->currentIndex() == series_count_ + int(boxes_.size());
}

bool BoxChoices::set_parts(const PartsCollection& collection)
{
    // Taken before anything changes, so that the result can compare the choice before and after
    // and the chosen box can be found again by name.
    const std::optional<StockChoice> before = chosen();
    const bool was_gone = gone_chosen();
    const QString chosen_name = before ? QString::fromStdString(before->name) : was_gone ? gone_ : QString();
    std::vector<StockChoice> boxes;
    for (const PartBox& box : collection.boxes) {
        // Empty boxes are not listed, so emptying a chosen box makes it gone just as removing it
        // does.
        if (box.values.empty())
            continue;
        boxes.push_back(box_stock(box));
    }
    // No currentIndexChanged reaches the page while entries are removed, added and chosen; the
    // return value says instead whether to ask again.
    const QSignalBlocker quiet(list_);
    // The entries anew only when the names changed: thousands of boxes
    // would otherwise be listed again at every change of one.
    const bool same_names =
        !was_gone && std::equal(boxes.begin(), boxes.end(), boxes_.begin(), boxes_.end(),
                                [](const StockChoice& a, const StockChoice& b) { return a.name == b.name; });
    boxes_ = std::move(boxes);
    // The list is left alone, but chosen() compares the whole box, so a chosen box whose values
    // changed still returns true.
    if (same_names && list_->count() == series_count_ + int(boxes_.size()))
        return chosen() != before;
    // A chosen series is kept by its index; a box is found again by name below.
    const int kept = list_->currentIndex() < series_count_ ? list_->currentIndex() : -1;
    while (list_->count() > series_count_)
        list_->removeItem(list_->count() - 1);
    for (const StockChoice& box : boxes_)
        list_->addItem(listed_name(box.name));
    gone_.clear();
    const QString wanted = !remembered_.isEmpty()   ? remembered_
                           : !chosen_name.isEmpty() ? to_qstring(stock_choice_prefix) + chosen_name
                                                    : QString();
    const int again = wanted.isEmpty() ? -1 : list_->findText(wanted);
    if (again >= 0) {
        remembered_.clear();
        list_->setCurrentIndex(again);
    } else if (!chosen_name.isEmpty()) {
        // Its 元件盒 is gone or empty: kept chosen, said so by refusal().
        gone_ = chosen_name;
        list_->addItem(gone_name(gone_));
        list_->setCurrentIndex(list_->count() - 1);
    } else if (kept >= 0) {
        list_->setCurrentIndex(kept);
    }
    // Also true when the choice moved onto or off the gone entry, for which chosen() is empty
    // either way.
    return chosen() != before || gone_chosen() != was_gone;
}

void BoxChoices::follow_rename(const QString& from, const QString& to)
{
    // A name still waited for from settings follows the rename too, and is found under its new
    // name.
    if (remembered_ == listed_name(from.toStdString()))
        remembered_ = listed_name(to.toStdString());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].name != from.toStdString())
            continue;
        boxes_[i].name = to.toStdString();
        // Only the text changes, not the index, so no choice is signalled.
        const QSignalBlocker quiet(list_);
        list_->setItemText(series_count_ + int(i), listed_name(boxes_[i].name));
    }
}

std::optional<StockChoice> BoxChoices::chosen() const
{
    const StockChoice* box = current_box();
    // A box holding more than largest_box_for_tools values counts as no choice.
    if (!box || box->values.size() > largest_box_for_tools)
        return std::nullopt;
    return *box;
}

QString BoxChoices::refusal() const
{
    if (gone_chosen())
        return QStringLiteral("元件盒“%1”已删除或已清空：请另选系列或元件盒").arg(gone_);
    const StockChoice* box = current_box();
    return box ? to_qstring(too_large_box_refusal(*box)) : QString();
}

RememberedInputs BoxChoices::remembered(const char* key, const QString& old_key)
{
    const QString name_key = QString::fromLatin1(key) + QStringLiteral("_name");
    // A gone box is remembered as the series that stands for none.
    RememberedInput index{QString::fromLatin1(key), fallback_,
                          [this] { return QVariant(gone_chosen() ? fallback_ : list_->currentIndex()); },
                          [this](const QVariant& value) {
                              bool number = false;
                              // Read through its text, so a number stored as text parses too;
                              // anything else, or a negative, is refused.
                              const int index = value.toString().toInt(&number);
                              if (!number || index < 0)
                                  return false;
                              // A box's place changes as boxes come and go: its
                              // name, read next, says which.
                              list_->setCurrentIndex(index < series_count_ ? index : fallback_);
                              return true;
                          },
                          old_key};
    RememberedInput name{name_key, QString(),
                         [this] { return QVariant(gone_chosen() ? QString() : list_->currentText()); },
                         [this](const QVariant& value) {
                             const QString name = value.toString();
                             // A name without the prefix, the empty one included, leaves the index
                             // row's choice as it stands.
                             if (!name.startsWith(to_qstring(stock_choice_prefix)))
                                 return true;  // a series, which its index chose
                             const int listed = list_->findText(name);
                             if (listed >= 0)
                                 list_->setCurrentIndex(listed);
                             else
                                 remembered_ = name;
                             return true;
                         },
                         old_key.isEmpty() ? QString() : old_key + QStringLiteral("_name")};
    return {std::move(index), std::move(name)};
}
