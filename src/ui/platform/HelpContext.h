#pragma once

// The help context number carried by a window, control or menu item.

#include <QObject>
#include <QVariant>

// The help topic of a window, control or menu item, by its context number; F1 looks for it on
// the focused control and its owners.
inline constexpr char kHelpContextProperty[] = "helpContext";

inline void SetHelpContext(QObject* object, int context) {
    object->setProperty(kHelpContextProperty, context);
}

// The context number set on the object itself, 0 for none.
inline int OwnHelpContext(const QObject* object) {
    const QVariant value = object != nullptr ? object->property(kHelpContextProperty) : QVariant();
    return value.isValid() ? value.toInt() : 0;
}
