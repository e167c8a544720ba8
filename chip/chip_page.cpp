#include "chip/chip_page.h"

#include "toolkit/picture.h"
#include "toolkit/qt_controls.h"
#include "toolkit/spoken_line.h"
#include "core/markings/chip_describing.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Where things stand on the page, whose area is 369 × 165 or a little more
// wherever the style puts it: the chip at the top left with the markings
// of the bands' value beside it, the reading under both.
constexpr QRect chip_rect(8, 6, 120, 50);
constexpr QRect marking_rect(28, 17, 64, 28);  // centred on the chip's body, whose colour the box takes
constexpr QRect band_markings_rect(140, 2, 226, 62);
constexpr QRect reading_rect(8, 64, 358, 100);

template <typename Label = QLabel>
Label* make_text(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new Label(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAccessibleName(QString::fromUtf8(name));
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// A label's text, and the same as what a screen reader says after its name.
void set_text(QLabel* label, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    label->setText(shown);
    label->setAccessibleDescription(shown);
}

}  // namespace

ChipPage::ChipPage(Controls& controls, std::function<void()> enter, QWidget* parent)
    : QWidget(parent), controls_(controls), enter_(std::move(enter))
{
    auto* chip = new QLabel(this);
    chip->setObjectName("贴片图片框");
    chip->setAccessibleName("贴片电阻图");
    chip->setGeometry(chip_rect);
    chip->setPixmap(load_picture(":/chip.png", chip_rect.size(), devicePixelRatio()));

    // The marking in white on the dark body, as printed there.
    marking_ = new QLineEdit(this);
    marking_->setObjectName("贴片标记");
    marking_->setAccessibleName("贴片标记");
    marking_->setGeometry(marking_rect.translated(chip_rect.topLeft()));
    marking_->setFrame(false);
    marking_->setAlignment(Qt::AlignCenter);
    marking_->setMaxLength(12);
    marking_->setStyleSheet("QLineEdit { background: rgb(34, 34, 38); color: white; border: none;"
                            " selection-background-color: rgb(90, 90, 100); }");
    QFont font = marking_->font();
    font.setPixelSize(18);
    font.setBold(true);
    marking_->setFont(font);
    marking_->setToolTip("输入贴片电阻上的标记，按回车读出：472、4702、4R7、01C...");
    connect(marking_, &QLineEdit::returnPressed, this, &ChipPage::read_marking);

    band_markings_ = make_text(this, "色环阻值的贴片标记", band_markings_rect);
    reading_ = make_text<SpokenLine>(this, "贴片读数", reading_rect);
    show_band_markings();
}

void ChipPage::show_band_markings()
{
    set_text(band_markings_, band_markings_text(controls_));
}

void ChipPage::follow_in_tab_order(QWidget* before)
{
    setTabOrder(before, marking_);
}

// Reads the marking. One that reads goes into 编辑框1 and through its Enter,
// unless the chosen resistor cannot hold it; one that does not read changes
// nothing but the line that says so.
void ChipPage::read_marking()
{
    const ChipMarking marking = read_chip_marking(marking_->text().toStdString());
    if (marking.readings.empty()) {
        show_reading(refused_marking_text(marking.code));
        return;
    }
    const DecimalValue value = marking.readings.front().value;
    const ChipEntry entry = chip_entry(controls_, value);
    std::string text = readings_text(marking) + "\n";
    if (entry.typed.empty()) {
        text += entry.why_not;
    } else {
        controls_.set_edit_text(EditBox::Resistance, entry.typed);
        enter_();
        text += painted_bands_text(controls_, value);
    }
    show_reading(text);
}

// The reading goes on the page and is said at once by a screen reader, the
// focus staying in the box for the next marking.
void ChipPage::show_reading(const std::string& text)
{
    set_text(reading_, text);
    reading_->say(reading_->text());
}
