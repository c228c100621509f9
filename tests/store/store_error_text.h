#pragma once

#include <QList>
#include <QString>
#include <string>

#include "store/errors.h"
#include "store/settings_store.h"

namespace kestrune {

// The message of the StoreError that reading a value raises, or "no error".
inline std::string ReadError(const SettingsStore& store, const QString& name) {
    try {
        store.ReadString(name);
    } catch (const StoreError& error) {
        return error.what();
    }
    return "no error";
}

// The message of the StoreError that writing values raises, or "no error".
inline std::string WriteError(SettingsStore& store, const QList<NamedText>& values) {
    try {
        store.WriteStrings(values);
    } catch (const StoreError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace kestrune
