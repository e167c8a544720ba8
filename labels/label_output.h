// The job printed: a vector PDF whose text stays text, a printer chosen in
// the system's print dialog, and a 1-bit PNG a label for label printers that
// take pictures. All paint through label_painting.h.
#pragma once

#include "labels/label_painting.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

// Paints every page of the job on a PDF writer or a printer, each page the
// stock's page size, at 100 %, with no margin of the device's own.
void paint_job(QPagedPaintDevice& device, const LabelJob& job);

// The pages a printer was asked for, 1-based, in the order it gets them: the
// range chosen in the print dialog (all of the job's pages when none), within
// the job's pages; then again for each copy that the printer does not make
// itself (a PDF file, or a printer without copies), each copy whole when
// collated, else each page repeated.
std::vector<int> chosen_pages(const QPrinter& printer, const LabelJob& job);

// Paints the pages listed, 1-based, the first of them on the device's first
// page, lifted by `lift_mm` where the device turns its pages about a height
// other than the page's.
void paint_job_pages(QPagedPaintDevice& device, const LabelJob& job, const std::vector<int>& pages, double lift_mm = 0);

// Writes the job as a PDF; false, and why in `error`, when the file cannot
// be written.
bool write_labels_pdf(const QString& path, const LabelJob& job, QString* error = nullptr);

// Sets the printer to the stock's page, full page, 100 %, before its dialog.
void prepare_printer(QPrinter& printer, const LabelStock& stock);

// The dots per inch of label printers that the pictures are made for.
inline constexpr int label_printer_dpis[] = {203, 300};

// One label as a 1-bit picture at `dpi`, in black and white whatever the
// job's style: the colours' names in the bands.
QImage label_picture(const LabelJob& job, const LabelLayout& layout, int dpi);

// Writes label-001-4K7.png … into `folder`, one a label; the number of files
// written, or -1 and why in `error`.
int write_label_pictures(const QString& folder, const LabelJob& job, int dpi, QString* error = nullptr);
