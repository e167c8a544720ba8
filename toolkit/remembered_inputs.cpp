/*
 * Builds settings rows, each pairing a key and a default with a reader and an apply function bound
 * to one control, and saves or restores a whole table through QSettings. Saving writes each row's
 * current value under its key. Restoring looks up the key, falls back to the row's old key and
 * removes that, and hands the value to apply. A value that is missing or refused makes the row
 * take its default. Each apply returns false without touching its control when a stored value does
 * not fit, which is how restore_remembered tells refused values apart.
 */
#include "toolkit/remembered_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QValidator>
#include <QtGlobal>

#include <type_traits>

namespace {

QString text_of(const QCheckBox* box)
{
    // Written as text, which remembered_check's apply compares exactly.
    return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

bool set_choice(QComboBox* list, int index)
{
    // A negative index, as findText returns for text the list lacks, is refused and leaves the
    // current choice alone.
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

// A spin box's value as text, taken back when it lies within its range.
template <typename SpinBox>
RememberedInput remembered_spin_box_value(const char* key, SpinBox* box)
{
    // The default is the box's value when the row is built, as text, the same form the reader
    // writes.
    return {QString::fromLatin1(key), QString::number(box->value()),
            [box] { return QVariant(QString::number(box->value())); },
            [box](const QVariant& value) {
                bool number = false;
                const QString text = value.toString();
                // The conditional's common type makes read a double for both kinds of box, but
                // only the chosen branch runs, so a QSpinBox parses with toInt and refuses text
                // such as "2.5".
                const auto read = std::is_same_v<SpinBox, QSpinBox> ? text.toInt(&number) : text.toDouble(&number);
                // The range test is negated as a whole, so a NaN, which fails both comparisons, is
                // refused as well as any value outside the range.
                if (!number || !(read >= box->minimum() && read <= box->maximum()))
                    return false;
                box->setValue(read);
                return true;
            }};
}

}  // namespace

void save_remembered(QSettings& settings, const RememberedInputs& inputs)
{
    for (const RememberedInput& input : inputs)
        settings.setValue(input.key, input.value());
}

QStringList restore_remembered(QSettings& settings, const RememberedInputs& inputs)
{
    QStringList refused;
    for (const RememberedInput& input : inputs) {
        QVariant value;
        if (settings.contains(input.key)) {
            value = settings.value(input.key);
        } else if (!input.old_key.isEmpty() && settings.contains(input.old_key)) {
            value = settings.value(input.old_key);
            settings.remove(input.old_key);  // written again under its own key
        }
        // A value that applies ends the row here; anything else falls through to the default.
        if (value.isValid() && input.apply(value))
            continue;
        // Only a stored value that apply refused is logged and returned; a key missing from the
        // settings takes the default silently.
        if (value.isValid()) {
            refused << input.key;
            qWarning("Quillora: setting %s/%s was %s, which cannot be used: back to its default",
                     qUtf8Printable(settings.group()), qUtf8Printable(input.key), qUtf8Printable(value.toString()));
        }
        // The default is what the control held when the row was built, so its apply result is not
        // checked.
        input.apply(input.default_value);
    }
    return refused;
}

RememberedInput remembered_text(const char* key, QLineEdit* edit, int longest)
{
    return {QString::fromLatin1(key), edit->text(), [edit] { return QVariant(edit->text()); },
            [edit, longest](const QVariant& value) {
                QString text = value.toString();
                int position = 0;
                // Only a stored string is taken: numbers and lists fail the typeId check. A text
                // over longest, or one the validator calls Invalid, is refused, while an
                // Intermediate one is set. validate may rewrite the text, and the rewritten text
                // is what setText receives.
                if (value.typeId() != QMetaType::QString || text.size() > longest ||
                    (edit->validator() && edit->validator()->validate(text, position) == QValidator::Invalid))
                    return false;
                edit->setText(text);
                return true;
            }};
}

RememberedInput remembered_index(const char* key, QComboBox* list)
{
    return {QString::fromLatin1(key), list->currentIndex(), [list] { return QVariant(list->currentIndex()); },
            [list](const QVariant& value) {
                bool number = false;
                const int index = value.toString().toInt(&number);
                // The index may be stored as an int or as text, since it goes through toString;
                // the check against count here and set_choice's check for negatives keep it inside
                // the list.
                return number && index < list->count() && set_choice(list, index);
            }};
}

RememberedInput remembered_choice_text(const char* key, QComboBox* list)
{
    return {QString::fromLatin1(key), list->currentText(), [list] { return QVariant(list->currentText()); },
            [list](const QVariant& value) { return set_choice(list, list->findText(value.toString())); }};
}

RememberedInput remembered_choice_data(const char* key, QComboBox* list)
{
    return {QString::fromLatin1(key), list->currentData().toString(),
            [list] { return QVariant(list->currentData().toString()); },
            [list](const QVariant& value) {
                // The first item whose data matches as text is chosen; with no match the choice
                // stays as it was.
                for (int index = 0; index < list->count(); ++index)
                    if (list->itemData(index).toString() == value.toString())
                        return set_choice(list, index);
                return false;
            }};
}

RememberedInput remembered_check(const char* key, QCheckBox* box)
{
    return {QString::fromLatin1(key), text_of(box), [box] { return QVariant(text_of(box)); },
            [box](const QVariant& value) {
                const QString text = value.toString();
                // Any other text, such as "1" or "True", is refused and gives the default.
                if (text != QStringLiteral("true") && text != QStringLiteral("false"))
                    return false;
                box->setChecked(text == QStringLiteral("true"));
                return true;
            }};
}

RememberedInput remembered_count(const char* key, QSpinBox* box)
{
    return remembered_spin_box_value(key, box);
}

RememberedInput remembered_length(const char* key, QDoubleSpinBox* box)
{
    return remembered_spin_box_value(key, box);
}

RememberedInput formerly(RememberedInput input, const QString& old_key)
{
    // The row is taken by value and returned, so it can wrap a row builder's result inline.
    input.old_key = old_key;
    return input;
}
