// Our drop-down list: a QComboBox that a screen reader names by its
// accessible name ("单位") and whose current item ("KΩ") it reads as the
// value. Qt on Linux names every combo box by its current item alone, so a
// listener would hear "KΩ" and not what the list is for.
#pragma once

#include <QComboBox>

class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);
};
