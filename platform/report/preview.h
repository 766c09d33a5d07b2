#pragma once
// The modal preview window of a prepared report: page navigation, zoom, print
// and save as PDF (the default save type).

#include <QDialog>

#include "platform/report/report.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace platform::report {

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The report must be prepared; the window shows its pages as they are.
    PreviewDialog(Report& report, QWidget* parent = nullptr, const PreviewOptions& options = {});

    int currentPage() const { return page_; }   // 0-based
    void setPage(int index);
    // Zoom in percent; 0 fits the whole page, -1 fits the width.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    double scale() const;   // screen pixels per millimetre in use

    void printReport();     // asks for the printer, then prints
    void savePdf();         // asks for the file name, then writes

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    Report& report_;
    int page_ = 0;
    int zoom_ = 0;
    QScrollArea* scroll_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* prior_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
};

}  // namespace platform::report
