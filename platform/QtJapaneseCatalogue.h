#pragma once
// Japanese for the texts of Qt's own dialogs that Qt's Japanese catalogue lacks (the print
// dialog's newer controls, its properties). Installed after Qt's catalogue, so it is asked
// first; a text it does not hold goes on to Qt's.
#include <QTranslator>

class QtJapaneseCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
