// The preview of the tool 标签: the job's pages one under another, scaled to
// the preview's width, painted by paint_page as they print, with a red
// corner on each label that lost a part for want of room.
#pragma once

// Qt's headers first: moc cannot parse <compare>, which the core includes,
// before them.
#include <QWidget>

#include "labels/label_painting.h"

class LabelPreview : public QWidget {
    Q_OBJECT

public:
    explicit LabelPreview(QWidget* parent = nullptr);

    void show_job(const LabelJob& job, std::vector<LabelLayout> layouts);

    int pages() const { return pages_; }

    // The device pixels a millimetre that the pages are drawn at.
    double pixels_per_mm() const;
    // Where page `page` (0-based) stands in the preview.
    QRectF page_rect(int page) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixels_per_mm(int width) const;

    LabelJob job_;
    std::vector<LabelLayout> layouts_;
    int pages_ = 0;
};
