#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code: the 64x64 application icon (a sun
// with orbits) and the three zoom buttons' pictures.
QPixmap AppIconPixmap();
QIcon AppIcon();
QPixmap ZoomInPicture();     // 20x20: four arrows from the centre out to the corners
QPixmap ZoomResetPicture();  // 16x16: a dark blue curved return arrow
QPixmap ZoomOutPicture();    // 20x20: four arrows from the corners in to the centre
