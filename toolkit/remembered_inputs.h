// What a tool of 工具箱 remembers across runs, declared as one table: a row
// per input with its ASCII key in the settings, the value it starts from,
// how its value is read from the page, and how a value read back is checked
// and set. A value that is missing gives the default; one the check refuses
// gives the default too, and its key is named in the program's log. A key an
// earlier version used (a Chinese caption, say) is read once when the new
// key is missing, then removed, so that no one's inputs are lost.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSettings;
class QSpinBox;

struct RememberedInput {
    QString key;
    QVariant default_value;
    std::function<QVariant()> value;             // what is written
    std::function<bool(const QVariant&)> apply;  // sets a value it can take; false leaves the input
    QString old_key = {};                        // where an earlier version kept it
};

using RememberedInputs = std::vector<RememberedInput>;

// Writes every row's value under its key.
void save_remembered(QSettings& settings, const RememberedInputs& inputs);

// Sets every row from the settings, in the table's order, a value missing
// or refused giving the row's default; returns the keys whose values were
// refused.
QStringList restore_remembered(QSettings& settings, const RememberedInputs& inputs);

// Rows for the usual controls, their defaults what the control holds now.
// A text up to `longest` characters that the box's validator, if any, takes.
RememberedInput remembered_text(const char* key, QLineEdit* edit, int longest = 200);
// A list's choice by its place in the list.
RememberedInput remembered_index(const char* key, QComboBox* list);
// A list's choice by its text, or by its item data, which stay right when
// the list grows.
RememberedInput remembered_choice_text(const char* key, QComboBox* list);
RememberedInput remembered_choice_data(const char* key, QComboBox* list);
// "true" or "false".
RememberedInput remembered_check(const char* key, QCheckBox* box);
// A number within the box's range.
RememberedInput remembered_count(const char* key, QSpinBox* box);
RememberedInput remembered_length(const char* key, QDoubleSpinBox* box);

// The row, read from `old_key` when its own key is missing.
RememberedInput formerly(RememberedInput input, const QString& old_key);
