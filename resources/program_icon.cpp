#include "program_icon.h"

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 40, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/dravik-%1.png").arg(size), QSize(size, size));
    return icon;
}
