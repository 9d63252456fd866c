#pragma once

// The program's help viewer.

#include "platform/HelpEngine.h"
#include "platform/Language.h"

#include <QPointer>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QUrl;

// The help window: the contents and the keyword index of the help collection beside a browser.
class THelpWindow final : public QWidget {
    Q_OBJECT
public:
    THelpWindow(QHelpEngine* engine, QWidget* parent);

    void ShowContents();
    void ShowIndex(const QString& start);
    // False when no topic carries the number.
    bool ShowContext(int number);
    QUrl CurrentTopic() const;
    QString IndexText() const;
    // Above the window that asked for help while that window is shown, also when it stays on top
    // of the others, as the chart windows do.
    void StayAbove(QWidget* asker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open(const QUrl& url);
    void SetOnTop(bool onTop);

    QHelpEngine* engine_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPointer<QWidget> asker_;
};

// The help of the program over a Qt help collection (AYUDA10.qhc).
class QtHelpEngine final : public HelpEngine {
public:
    explicit QtHelpEngine(const QString& collectionFile);
    ~QtHelpEngine() override;

    void Contents() override;
    void Search(const QString& start) override;
    void Context(int number) override;
    void Quit() override;

    THelpWindow* Window() const { return window_; }
    bool IsReady() const;

private:
    // The window shown, restored, raised and active; null, after a message naming the file, when
    // the collection cannot be found or opened.
    THelpWindow* OpenWindow();

    QString collectionFile_;
    QHelpEngine* engine_ = nullptr;
    QPointer<THelpWindow> window_;
};

// The help collection of a language, this run's by default: next to the program in the build
// tree, else in the installed help folder, found first from the program's folder and then at the
// path the build set. The English topics have the Spanish ones' file names, in a folder of their
// own.
QString HelpCollectionFile();
QString HelpCollectionFile(const QString& programFolder, Language language);
