#pragma once

// "Capacidad del método": a child window with the capability figures in words and the report
// beside them, printable and exportable as the charts are. It shows the method as it was when
// the command ran, and its pages and images carry the trace and signature lines of that method
// as it was, not of a later save.

#include "capture/RecordCopy.h"
#include "platform/ChildForm.h"
#include "platform/PrintDevice.h"
#include "plot/CapabilityChart.h"

#include <functional>

class QPlainTextEdit;
class QWidget;

class TCapabilityWindow final : public TChildForm {
    Q_OBJECT
public:
    // labels: the trace and signature lines of the method as the window shows it, as a job
    // begins; none gives the device's own.
    TCapabilityWindow(const MethodRecord& record, CapabilityData data,
                      std::function<QString()> methodFile, std::function<JobLabels()> labels = {},
                      QWidget* parent = nullptr);

    QStringList Lines() const;
    const CapabilityData& Data() const { return data_; }
    // "Imprimir...": the print dialog, then the picture on a landscape page.
    void ImprimirClick();
    // "Exportar imagen...": the picture as a PNG, SVG or PDF file.
    void ExportarClick();
    // Draws the picture as the window shows it.
    void Render(class QPainter& painter, const QSize& size);
    void Render(Canvas& canvas, const QSize& size);
    // The text pane's width that shows its longest line whole.
    int TextPaneWidth() const;
    // The drawing's narrowest width from `narrowest` to `widest` at which it keeps the font it
    // has at that height when it is widest.
    int DrawingWidth(int height, int narrowest, int widest) const;
    QSize sizeHint() const override;

protected:
    void showEvent(class QShowEvent* event) override;

private:
    RecordCopy record_;
    CapabilityData data_;
    TPlotter plotter_;
    std::function<QString()> methodFile_;
    std::function<JobLabels()> labels_;
    QPlainTextEdit* memo_ = nullptr;
    QWidget* box_ = nullptr;
    class QSplitter* splitter_ = nullptr;
    bool placed_ = false;
};
