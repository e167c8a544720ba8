// The painting of labels, one code for every output: the preview on the
// page, the PDF, the printer and the pictures for label printers all paint
// through paint_page or paint_label, so the preview is what prints. Lengths
// in the job are millimetres; the painter is scaled to them here.
#pragma once

#include "core/labels/label_layout.h"
#include "core/labels/label_stock.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <vector>

class QPainter;
class QString;

// What to print and how: the stock, each label's content, what the labels
// show, where the first goes, the offset and the outlines.
struct LabelJob {
    LabelStock stock;
    std::vector<LabelContent> contents;
    LabelStyle style;
    int start = 1;  // 从第 N 个标签开始
    FillOrder fill = FillOrder::Rows;
    PrintOffset offset;
    bool outlines = true;
    bool calibration = false;  // the calibration page instead of the labels
};

// The font the labels are printed in, at an em of `size` mm in the units
// paint_page draws in.
QFont label_font(double size, bool bold);

// Measures with label_font, with a little room for the printer's rounding.
// A text's width is measured once, at a large size, and scaled: the layout
// asks for each text at many sizes.
class QtTextMeasure : public TextMeasure {
public:
    double width(std::string_view text, double size, bool bold) const override;

private:
    mutable QHash<QString, double> widths_;  // per mm of font size, by bold and text
};

// The job's labels laid out, one per content, in order.
std::vector<LabelLayout> lay_out_labels(const LabelJob& job);

// The pages the job prints: the labels' pages, or 1 for the calibration page.
int job_pages(const LabelJob& job);

struct PageMarks {
    bool lost_parts = false;  // a sign on each label that dropped a part (the preview's)
};

// Paints page `page` (0-based) of the job with its top left corner at the
// painter's origin, at `pixels_per_mm` device pixels a millimetre, on a
// white page.
void paint_page(QPainter& painter, const LabelJob& job, const std::vector<LabelLayout>& layouts, int page,
                double pixels_per_mm, PageMarks marks = {});

// Paints one label with its top left corner at the painter's origin; its
// text on the device's pixel grid for the 1-bit pictures (see label_output.h).
void paint_label(QPainter& painter, const LabelLayout& layout, const LabelStyle& style, double pixels_per_mm,
                 bool pixel_grid = false);
