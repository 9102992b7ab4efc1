#include "clock/placement.h"

#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"

namespace {

// A stored position is the decimal text of a number of twips; text that is no number at all
// (an outside edit) stands for the same default as a position off the screen.
float positionTwips(const QString& text, const SettingKey& key)
{
    const std::optional<double> value = strictNumber(text);
    if (!value || *value < key.minimum || *value > key.maximum)
        return -1;
    return float(*value);
}

} // namespace

QPointF startPlace(const QString& topText, const QString& leftText, QSizeF windowPixels,
    const QList<QRect>& screens, QRect primaryScreen)
{
    float top = positionTwips(topText, Catalogue::Top);
    float left = positionTwips(leftText, Catalogue::Left);
    const float windowWidth = float(windowPixels.width()) * 15;
    const float windowHeight = float(windowPixels.height()) * 15;
    bool onOneScreen = false;
    for (const QRect& g : screens) {
        onOneScreen = onOneScreen
            || (left >= float(g.left()) * 15 && top >= float(g.top()) * 15
                && left + windowWidth <= float(g.left() + g.width()) * 15
                && top + windowHeight <= float(g.top() + g.height()) * 15);
    }
    if (!onOneScreen) {
        const QSize screen = primaryScreen.isValid() ? primaryScreen.size() : QSize(1024, 768);
        if (top > float(screen.height()) * 15 - windowHeight || top < 0)
            top = float(Catalogue::Top.defaultValue);
        if (left > float(screen.width()) * 15 - windowWidth || left < 0)
            left = float(Catalogue::Left.defaultValue);
    }
    return QPointF(left, top);
}
