// What the tool 标签 remembers across runs: every input but the calibration
// page, by a key of its own under the settings' current group.
#include "labels/labels_page.h"

#include "labels/label_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace {

constexpr std::array<const char*, 8> custom_length_keys = {"custom/page_width",  "custom/page_height",
                                                           "custom/left_margin", "custom/top_margin",
                                                           "custom/label_width", "custom/label_height",
                                                           "custom/column_gap",  "custom/row_gap"};

bool set_text_choice(QComboBox* box, const QVariant& value)
{
    const int index = box->findText(value.toString());
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

bool set_data_choice(QComboBox* box, const QVariant& value)
{
    for (int index = 0; index < box->count(); ++index)
        if (box->itemData(index).toString() == value.toString()) {
            box->setCurrentIndex(index);
            return true;
        }
    return false;
}

bool set_check(QCheckBox* box, const QVariant& value)
{
    const QString text = value.toString();
    if (text != QStringLiteral("true") && text != QStringLiteral("false"))
        return false;
    box->setChecked(text == QStringLiteral("true"));
    return true;
}

bool set_length(QDoubleSpinBox* box, const QVariant& value)
{
    bool number = false;
    const double length = value.toString().toDouble(&number);
    if (!number || !(length >= box->minimum() && length <= box->maximum()))
        return false;
    box->setValue(length);
    return true;
}

bool set_count(QSpinBox* box, const QVariant& value)
{
    bool number = false;
    const int count = value.toString().toInt(&number);
    if (!number || count < box->minimum() || count > box->maximum())
        return false;
    box->setValue(count);
    return true;
}

QString check_text(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

std::vector<std::pair<QString, QVariant>> LabelsPage::input_values() const
{
    QString parts;
    for (const QCheckBox* part : parts_)
        parts += part->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    // In the order restoring needs: the stock before the place to start on it.
    std::vector<std::pair<QString, QVariant>> values = {
        {QStringLiteral("source"), source_->currentText()},
        {QStringLiteral("series"), series_->currentText()},
        {QStringLiteral("from"), from_->text()},
        {QStringLiteral("to"), to_->text()},
        {QStringLiteral("typed"), typed_->text()},
        {QStringLiteral("parts"), parts},
        {QStringLiteral("tolerance"), tolerance_->currentData().toString()},
        {QStringLiteral("black_and_white"), check_text(black_and_white_)},
        {QStringLiteral("stock"), stock_->currentData().toString()},
        {QStringLiteral("tape_length"), QString::number(tape_length_->value())},
    };
    for (std::size_t i = 0; i < custom_lengths_.size(); ++i)
        values.emplace_back(QString::fromLatin1(custom_length_keys[i]), QString::number(custom_lengths_[i]->value()));
    values.emplace_back(QStringLiteral("custom/columns"), QString::number(custom_columns_->value()));
    values.emplace_back(QStringLiteral("custom/rows"), QString::number(custom_rows_->value()));
    values.emplace_back(QStringLiteral("start"), QString::number(start_->value()));
    values.emplace_back(QStringLiteral("outlines"), check_text(outlines_));
    values.emplace_back(QStringLiteral("offset_right"), QString::number(offset_right_->value()));
    values.emplace_back(QStringLiteral("offset_down"), QString::number(offset_down_->value()));
    values.emplace_back(QStringLiteral("dpi"), dpi_->currentData().toString());
    return values;
}

bool LabelsPage::apply_input(const QString& key, const QVariant& value)
{
    if (key == QStringLiteral("source"))
        return set_text_choice(source_, value);
    if (key == QStringLiteral("series"))
        return set_text_choice(series_, value);
    if (key == QStringLiteral("from") || key == QStringLiteral("to") || key == QStringLiteral("typed")) {
        QLineEdit* box = key == QStringLiteral("from") ? from_ : key == QStringLiteral("to") ? to_ : typed_;
        box->setText(value.toString());
        return true;
    }
    if (key == QStringLiteral("parts")) {
        const QString parts = value.toString();
        if (parts.size() != label_part_count || parts.count(QLatin1Char('0')) + parts.count(QLatin1Char('1')) != label_part_count)
            return false;
        for (int p = 0; p < label_part_count; ++p)
            parts_[std::size_t(p)]->setChecked(parts[p] == QLatin1Char('1'));
        return true;
    }
    if (key == QStringLiteral("tolerance"))
        return set_data_choice(tolerance_, value);
    if (key == QStringLiteral("black_and_white"))
        return set_check(black_and_white_, value);
    if (key == QStringLiteral("stock"))
        return set_data_choice(stock_, value);
    if (key == QStringLiteral("tape_length"))
        return set_length(tape_length_, value);
    for (std::size_t i = 0; i < custom_lengths_.size(); ++i)
        if (key == QString::fromLatin1(custom_length_keys[i]))
            return set_length(custom_lengths_[i], value);
    if (key == QStringLiteral("custom/columns"))
        return set_count(custom_columns_, value);
    if (key == QStringLiteral("custom/rows"))
        return set_count(custom_rows_, value);
    if (key == QStringLiteral("start")) {
        start_->setMaximum(labels_per_page(chosen_stock()));
        return set_count(start_, value);
    }
    if (key == QStringLiteral("outlines"))
        return set_check(outlines_, value);
    if (key == QStringLiteral("offset_right"))
        return set_length(offset_right_, value);
    if (key == QStringLiteral("offset_down"))
        return set_length(offset_down_, value);
    if (key == QStringLiteral("dpi"))
        return set_data_choice(dpi_, value);
    return false;
}

void LabelsPage::save_inputs(QSettings& settings) const
{
    for (const auto& [key, value] : input_values())
        settings.setValue(key, value);
}

void LabelsPage::restore_inputs(QSettings& settings)
{
    restoring_ = true;
    for (const auto& [key, default_value] : defaults_)
        if (!settings.contains(key) || !apply_input(key, settings.value(key)))
            apply_input(key, default_value);
    restoring_ = false;
    update_job();
}
