#pragma once

// A long-lived window made on first use.

#include <QPointer>

#include <functional>
#include <utility>

// A long-lived window made when it is first used rather than at start, so that the program starts
// sooner. Once made it stays for the rest of the run and keeps its state, as if it had been made
// at start; it reads like the pointer it stands for.
template <class Form> class LazyForm {
public:
    // How the window is made, set at start; a window made earlier is forgotten (it belongs to
    // the main window and went with it).
    void SetMaker(std::function<Form*()> maker) {
        maker_ = std::move(maker);
        form_ = nullptr;
    }

    // The window, made now if it was not yet; null before start.
    Form* Get() {
        if (form_.isNull() && maker_)
            form_ = maker_();
        return form_.data();
    }
    // The window if it was made, without making it.
    Form* IfMade() const { return form_.data(); }

    Form* operator->() { return Get(); }
    operator Form*() { return Get(); }

private:
    std::function<Form*()> maker_;
    QPointer<Form> form_;
};
