#include "toolkit/box_choices.h"

#include "core/parts/part_box.h"
#include "toolkit/qt_text.h"

#include <QComboBox>
#include <QSignalBlocker>

BoxChoices::BoxChoices(QComboBox* list, int series_count, int fallback)
    : list_(list), series_count_(series_count), fallback_(fallback)
{
}

bool BoxChoices::set_parts(const PartsCollection& collection)
{
    const std::optional<StockChoice> before = chosen();
    boxes_.clear();
    for (const PartBox& box : collection.boxes) {
        if (box.values.empty())
            continue;
        StockChoice choice{box.name, {}};
        for (const PartValue& value : box.values)
            choice.values.push_back({value.value, value.quantity});
        boxes_.push_back(std::move(choice));
    }
    {
        const QSignalBlocker quiet(list_);
        while (list_->count() > series_count_)
            list_->removeItem(list_->count() - 1);
        for (const StockChoice& box : boxes_)
            list_->addItem(to_qstring(stock_choice_prefix) + QString::fromStdString(box.name));
        const QString wanted = !remembered_.isEmpty() ? remembered_
                               : before ? to_qstring(stock_choice_prefix) + QString::fromStdString(before->name)
                                        : QString();
        const int again = wanted.isEmpty() ? -1 : list_->findText(wanted);
        if (again >= 0) {
            remembered_.clear();
            list_->setCurrentIndex(again);
        } else if (before) {
            list_->setCurrentIndex(fallback_);  // its 元件盒 is gone or empty
        }
    }
    return chosen() != before;
}

std::optional<StockChoice> BoxChoices::chosen() const
{
    const int box = list_->currentIndex() - series_count_;
    if (box < 0 || std::size_t(box) >= boxes_.size())
        return std::nullopt;
    return boxes_.at(std::size_t(box));
}

RememberedInputs BoxChoices::remembered(const char* key, const QString& old_key)
{
    const QString name_key = QString::fromLatin1(key) + QStringLiteral("_name");
    RememberedInput index{QString::fromLatin1(key), fallback_, [this] { return QVariant(list_->currentIndex()); },
                          [this](const QVariant& value) {
                              bool number = false;
                              const int index = value.toString().toInt(&number);
                              if (!number || index < 0)
                                  return false;
                              // A box's place changes as boxes come and go: its
                              // name, read next, says which.
                              list_->setCurrentIndex(index < series_count_ ? index : fallback_);
                              return true;
                          },
                          old_key};
    RememberedInput name{name_key, QString(), [this] { return QVariant(list_->currentText()); },
                         [this](const QVariant& value) {
                             const QString name = value.toString();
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
