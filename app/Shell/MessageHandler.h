#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// Routes Qt's messages into the default logger; a fatal message aborts after it is logged.
void plankvaneMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);
