#pragma once
// Times are stored to the whole second, as they are shown and typed (HH:mm:ss).
#include <QTime>

inline QTime semMilissegundos(const QTime& t) { return QTime(t.hour(), t.minute(), t.second()); }
inline QTime agoraSegundos() { return semMilissegundos(QTime::currentTime()); }
