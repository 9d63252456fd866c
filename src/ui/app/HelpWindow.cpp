/*
 * Shows a Qt help collection in a window with contents and index tabs beside a browser.
 * QtHelpEngine makes the engine and the window at the first request; later requests pass through
 * OpenWindow again and reuse them before choosing a tab or topic. Contents links, index entries
 * and context numbers that are found end in Open, and the browser reads the qthelp pages back from
 * the same engine. The window also takes over the stay-on-top state of the window that help was
 * asked from.
 */
#include "HelpWindow.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A browser that reads its pages from the help collection.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

    QVariant loadResource(int type, const QUrl& name) override {
        // Pages and images of the collection have qthelp addresses, which the stock browser cannot
        // load by itself; other addresses keep the stock loading.
        if (name.scheme() == QLatin1String("qthelp"))
            return engine_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* engine_;
};

} // namespace

QString HelpCollectionFile() {
    return HelpCollectionFile(QCoreApplication::applicationDirPath(), CurrentLanguage());
}

QString HelpCollectionFile(const QString& programFolder, Language language) {
    const QString name = language == Language::English ? QStringLiteral("en/AYUDA10.qhc")
                                                       : QStringLiteral("AYUDA10.qhc");
    // For a program in /opt/app/bin and English, this is /opt/app/bin/help/en/AYUDA10.qhc.
    const QString builtBeside = QDir(programFolder + QStringLiteral("/help")).filePath(name);
    const QString installed = QDir::cleanPath(
        QDir(programFolder + QStringLiteral("/" EVALHIST_HELP_FROM_PROGRAM)).filePath(name));
    for (const QString& candidate : {builtBeside, installed}) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // Returned without a test that it exists: OpenWindow makes that test and names the path in its
    // message.
    return QDir(QStringLiteral(EVALHIST_HELP_DIR)).filePath(name);
}

THelpWindow::THelpWindow(QHelpEngine* engine, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Ayuda - Evaluación Histórica de Métodos Analíticos"));
    resize(900, 600);

    tabs_ = new QTabWidget;
    // The contents are tab 0 and the index is tab 1; ShowContents and ShowIndex select them by
    // these numbers.
    tabs_->addTab(engine_->contentWidget(), tr("Contenido"));
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexFilter_ = new QLineEdit(indexPage);
    indexFilter_->setObjectName(QStringLiteral("IndexFilter"));
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(engine_->indexWidget());
    tabs_->addTab(indexPage, tr("Índice"));

    browser_ = new HelpBrowser(engine_, this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, this, &THelpWindow::Open);
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { Open(link.url); });
    connect(indexFilter_, &QLineEdit::textChanged, engine_->indexWidget(),
            [this](const QString& text) { engine_->indexWidget()->filterIndices(text); });
    connect(indexFilter_, &QLineEdit::returnPressed, engine_->indexWidget(),
            &QHelpIndexWidget::activateCurrentItem);
}

void THelpWindow::StayAbove(QWidget* asker) {
    // One window is watched at a time, so the filter leaves the previous one first. The QPointer
    // reads as null if that window was deleted meanwhile.
    if (asker_ != nullptr)
        asker_->removeEventFilter(this);
    // A dialog asked from a chart stays above the chart with it, so the help must too; it stays
    // so while that chart is shown.
    QWidget* onTopWindow = nullptr;
    // Climbs from the asker through the windows that own it to the first that stays on top. For a
    // dialog over a chart, the dialog lacks the flag and the chart has it, so the chart is
    // watched. The climb also ends at a window without a parent, or at the help window itself,
    // which must not watch itself.
    for (QWidget* window = asker; window != nullptr && window != this;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            onTopWindow = window;
            break;
        }
    }
    const bool onTop = onTopWindow != nullptr;
    asker_ = onTopWindow;
    if (asker_ != nullptr)
        asker_->installEventFilter(this);
    SetOnTop(onTop);
}

void THelpWindow::SetOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flag hides the window; it comes back where it was, without taking the focus.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        // The attribute holds for this one show() only; left on, it would keep later ones from
        // activating the window.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Once the window it was asked from is gone, the help no longer stays above the others.
    if (watched == asker_ && event->type() == QEvent::Hide) {
        asker_->removeEventFilter(this);
        asker_ = nullptr;
        SetOnTop(false);
    }
    // The Hide event is only observed here; the watched window still receives it.
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::Open(const QUrl& url) {
    browser_->setSource(url);
}

void THelpWindow::ShowContents() {
    tabs_->setCurrentIndex(0);
    // Each language's collection has a namespace of its own.
    const QString space = engine_->registeredDocumentations().value(0);
    Open(QUrl(QStringLiteral("qthelp://%1/ayuda/index.html").arg(space)));
}

void THelpWindow::ShowIndex(const QString& start) {
    tabs_->setCurrentIndex(1);
    indexFilter_->setText(start);
    // setText emits textChanged only when the text differs, so the same word asked twice would not
    // filter again without this call.
    engine_->indexWidget()->filterIndices(start);
    indexFilter_->setFocus();
}

bool THelpWindow::ShowContext(int number) {
    // Topics are found by identifiers in the collection: number 120 looks up "ctx-120".
    const QList<QHelpLink> links =
        engine_->documentsForIdentifier(QStringLiteral("ctx-%1").arg(number));
    if (links.isEmpty()) {
        browser_->setHtml(
            tr("<h1>Ayuda</h1><p>No hay un tema de ayuda para el número %1.</p>").arg(number));
        return false;
    }
    Open(links.first().url);
    return true;
}

QUrl THelpWindow::CurrentTopic() const {
    return browser_->source();
}

QString THelpWindow::IndexText() const {
    return indexFilter_->text();
}

QtHelpEngine::QtHelpEngine(const QString& collectionFile) : collectionFile_(collectionFile) {}

QtHelpEngine::~QtHelpEngine() {
    Quit();
}

bool QtHelpEngine::IsReady() const {
    return engine_ != nullptr;
}

THelpWindow* QtHelpEngine::OpenWindow() {
    // While engine_ is null each request tries again, so a collection missing at first can still
    // be opened later in the run.
    if (engine_ == nullptr) {
        const QString file =
            QDir::toNativeSeparators(QFileInfo(collectionFile_).absoluteFilePath());
        if (!QFileInfo(collectionFile_).isFile()) {
            AppDialogs().ErrorReport(
                QCoreApplication::translate("HelpWindow", "No se encontró el archivo de ayuda %1.")
                    .arg(file));
            return nullptr;
        }
        engine_ = new QHelpEngine(collectionFile_);
        // The installed collection may lie in a folder the user cannot write to.
        engine_->setReadOnly(true);
        // A collection with no registered documentation has nothing to show and counts as a
        // failure. Setting engine_ back to null keeps IsReady false.
        if (!engine_->setupData() || engine_->registeredDocumentations().isEmpty()) {
            delete engine_;
            engine_ = nullptr;
            AppDialogs().ErrorReport(QCoreApplication::translate(
                                         "HelpWindow", "No se pudo abrir el archivo de ayuda %1.")
                                         .arg(file));
            return nullptr;
        }
    }
    if (window_ == nullptr)
        window_ = new THelpWindow(engine_, nullptr);

    // Read before the help window is shown and activated below, since afterwards the active window
    // could be the help itself.
    QWidget* asker = QApplication::activeModalWidget();
    if (asker == nullptr)
        asker = QApplication::activeWindow();
    window_->StayAbove(asker);
    // A minimised help window comes back as it was before.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void QtHelpEngine::Contents() {
    if (THelpWindow* window = OpenWindow())
        window->ShowContents();
}

void QtHelpEngine::Search(const QString& start) {
    if (THelpWindow* window = OpenWindow())
        window->ShowIndex(start);
}

void QtHelpEngine::Context(int number) {
    if (THelpWindow* window = OpenWindow())
        window->ShowContext(number);
}

void QtHelpEngine::Quit() {
    // The engine goes first: its content and index widgets live in the window.
    delete engine_;
    engine_ = nullptr;
    // The QPointer clears itself on this delete and engine_ was set to null, so a second Quit, as
    // from the destructor, deletes nothing.
    delete window_;
}
