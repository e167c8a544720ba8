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

constexpr std::array<const char*, 8> custom_length_keys = {
    "custom/page_width",  "custom/page_height",  "custom/left_margin", "custom/top_margin",
    "custom/label_width", "custom/label_height", "custom/column_gap",  "custom/row_gap"};

}  // namespace

// In the order restoring needs: the stock before the place to start on it.
void LabelsPage::remember_inputs()
{
    remembered_ = {
        remembered_choice_text("source", source_),
        remembered_choice_text("series", series_),
        remembered_text("from", from_),
        remembered_text("to", to_),
        remembered_text("typed", typed_, typed_->maxLength()),
        remembered_parts(),
        remembered_choice_data("tolerance", four_band_tolerance_),  // one for both forms before
        remembered_choice_data("five_band_tolerance", five_band_tolerance_),
        remembered_check("black_and_white", black_and_white_),
        remembered_check("band_letters", band_letters_),
        remembered_choice_data("stock", stock_),
        remembered_length("tape_length", tape_length_),
    };
    for (std::size_t i = 0; i < custom_lengths_.size(); ++i)
        remembered_.push_back(remembered_length(custom_length_keys[i], custom_lengths_[i]));
    remembered_.push_back(remembered_count("custom/columns", custom_columns_));
    remembered_.push_back(remembered_count("custom/rows", custom_rows_));
    RememberedInput start = remembered_count("start", start_);
    // The stock read just before says how many places a page has.
    start.apply = [this, check = start.apply](const QVariant& value) {
        start_->setMaximum(labels_per_page(chosen_stock()));
        return check(value);
    };
    remembered_.push_back(remembered_count("copies", copies_));
    remembered_.push_back(remembered_choice_data("fill", fill_));
    remembered_.push_back(std::move(start));
    remembered_.push_back(remembered_check("outlines", outlines_));
    remembered_.push_back(remembered_length("offset_right", offset_right_));
    remembered_.push_back(remembered_length("offset_down", offset_down_));
    remembered_.push_back(remembered_choice_data("dpi", dpi_));
}

// What each label shows: a 1 or a 0 for each part, in order.
RememberedInput LabelsPage::remembered_parts()
{
    const auto shown = [this] {
        QString parts;
        for (const QCheckBox* part : parts_)
            parts += part->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return parts;
    };
    return {QStringLiteral("parts"), shown(), [shown] { return QVariant(shown()); },
            [this](const QVariant& value) {
                const QString parts = value.toString();
                if (parts.size() != label_part_count ||
                    parts.count(QLatin1Char('0')) + parts.count(QLatin1Char('1')) != label_part_count)
                    return false;
                for (int p = 0; p < label_part_count; ++p)
                    parts_[std::size_t(p)]->setChecked(parts[p] == QLatin1Char('1'));
                return true;
            }};
}

void LabelsPage::restore_inputs(QSettings& settings)
{
    restoring_ = true;
    const QStringList refused = restore_remembered(settings, remembered_);
    restoring_ = false;
    update_job();
    if (!refused.isEmpty()) {
        QStringList named;
        for (const QString& key : refused)
            named << QStringLiteral("%1（%2）").arg(key, settings.value(key).toString());
        say(QStringLiteral("设置文件中这些值无法使用，已恢复为默认值：%1").arg(named.join(QStringLiteral("、"))));
    }
}
