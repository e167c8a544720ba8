// Our drop-down list: a QComboBox that a screen reader names by its
// accessible name ("单位") and whose current item ("KΩ") it reads as the
// value. Qt on Linux names every combo box by its current item alone, so a
// listener would hear "KΩ" and not what the list is for.
#pragma once

#include <QComboBox>

//
// It also draws its current item up to the arrow itself, not only up to the
// arrow's button: the layout's boxes are narrow (组合框1 is 56 pixels for
// "4色环"), and on a scaled screen the text's rounded-up width would run into
// the button and be cut.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
