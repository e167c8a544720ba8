// The 元件盒 of 我的电阻 that a design tool's series selector lists after its
// series, as "我的：<name>", each box that holds values. The choice stays on
// its 元件盒 while the box is listed, by name, and follows it when 我的电阻
// renames it. A chosen box that is removed or emptied is never swapped for
// a series behind the user's back: the choice stays on it, marked
// "（已删除）", and refusal() says why the tool has no answer until the user
// chooses again. A box too large to search in a sane time is refused the
// same way. A 元件盒 chosen in an earlier run is chosen again once the
// collection lists it.
#pragma once

#include "core/solvers/combination.h"
#include "toolkit/remembered_inputs.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QComboBox;
struct PartsCollection;

class BoxChoices {
public:
    // `list` holds `series_count` series, then the boxes; `fallback` is the
    // series chosen when the choice cannot be kept at all.
    BoxChoices(QComboBox* list, int series_count, int fallback);

    // Lists the collection's boxes that hold values. True when what is
    // chosen now answers otherwise: another box, the chosen box's values
    // changed, or the chosen box gone.
    bool set_parts(const PartsCollection& collection);
    // 我的电阻 renamed a box: a choice of it stays on it.
    void follow_rename(const QString& from, const QString& to);

    // The box chosen, if a box is and the tool may use it.
    std::optional<StockChoice> chosen() const;
    // Why the choice gives no answer ("元件盒“X”已删除…"), or the empty text.
    QString refusal() const;

    // The rows of a tool's remembered inputs that keep the choice: its
    // index under `key`, a series's, and its name under `key`_name, so that
    // a box is found again by its name. `old_key` is the key an earlier
    // version used.
    RememberedInputs remembered(const char* key, const QString& old_key = {});
    // The user chose: a box remembered from the last run is not waited for.
    void forget_remembered() { remembered_.clear(); }

private:
    // The listed box at the list's current index, if any.
    const StockChoice* current_box() const;
    bool gone_chosen() const;

    QComboBox* list_;
    int series_count_;
    int fallback_;
    std::vector<StockChoice> boxes_;  // listed after the series, in order
    QString gone_;                    // a chosen box that went, listed last while chosen
    QString remembered_;              // a box chosen last time, until it is listed
};
