#include "toolkit/box_choices.h"

#include "core/parts/part_box.h"
#include "toolkit/qt_text.h"

#include <QComboBox>
#include <QSettings>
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

void BoxChoices::save(QSettings& settings, const QString& key) const
{
    settings.setValue(key, list_->currentIndex());
    settings.setValue(key + QStringLiteral("_name"), list_->currentText());
}

void BoxChoices::restore(QSettings& settings, const QString& key)
{
    const QSignalBlocker quiet(list_);
    bool number = false;
    const int index = settings.value(key).toInt(&number);
    if (number && index >= 0 && index < series_count_)
        list_->setCurrentIndex(index);
    const QString name = settings.value(key + QStringLiteral("_name")).toString();
    if (!name.startsWith(to_qstring(stock_choice_prefix)))
        return;
    const int listed = list_->findText(name);
    if (listed >= 0)
        list_->setCurrentIndex(listed);
    else
        remembered_ = name;
}
