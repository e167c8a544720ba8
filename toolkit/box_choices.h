// The 元件盒 of 我的电阻 that a design tool's series selector lists after its
// series, as "我的：<name>", each box that holds values. The choice stays on
// its 元件盒 while the box is listed, by name; when the box goes or is
// emptied, the choice goes back to the series given. A 元件盒 chosen in an
// earlier run is chosen again once the collection lists it.
#pragma once

#include "core/solvers/combination.h"
#include "toolkit/remembered_inputs.h"

#include <QString>

#include <optional>
#include <vector>

class QComboBox;
struct PartsCollection;

class BoxChoices {
public:
    // `list` holds `series_count` series, then the boxes; `fallback` is the
    // series chosen when a chosen box is gone.
    BoxChoices(QComboBox* list, int series_count, int fallback);

    // Lists the collection's boxes that hold values. True when what is
    // chosen now answers otherwise: another box, or the chosen box's values
    // changed.
    bool set_parts(const PartsCollection& collection);

    // The box chosen, if a box is.
    std::optional<StockChoice> chosen() const;

    // The rows of a tool's remembered inputs that keep the choice: its
    // index under `key`, a series's, and its name under `key`_name, so that
    // a box is found again by its name. `old_key` is the key an earlier
    // version used.
    RememberedInputs remembered(const char* key, const QString& old_key = {});
    // The user chose: a box remembered from the last run is not waited for.
    void forget_remembered() { remembered_.clear(); }

private:
    QComboBox* list_;
    int series_count_;
    int fallback_;
    std::vector<StockChoice> boxes_;  // listed after the series, in order
    QString remembered_;              // a box chosen last time, until it is listed
};
