#pragma once

#include "shared/settings/settingscatalogue.h"

#include <QStringList>

// An option's value in the current settings as text, a held text told apart from a held number,
// so that two settings that differ in any way describe differently.
inline QString heldText(const CurrentSettings& s, const SettingKey& key)
{
    if (const auto flag = std::get_if<HeldValue CurrentSettings::*>(&key.field)) {
        const HeldValue& value = s.**flag;
        return (value.isText() ? QStringLiteral("text:") : QStringLiteral("number:"))
            + value.text();
    }
    if (const auto colour = std::get_if<qint32 CurrentSettings::*>(&key.field))
        return QString::number(s.**colour);
    if (const auto text = std::get_if<QString CurrentSettings::*>(&key.field))
        return s.**text;
    return {};
}

// Every option of the current settings as one text, in OK's write order.
inline QString describeSettings(const CurrentSettings& s)
{
    QStringList texts;
    for (const SettingKey& key : Catalogue::optionsWriteOrder)
        texts << QLatin1String(key.key) + u'=' + heldText(s, key);
    return texts.join(u'|');
}
