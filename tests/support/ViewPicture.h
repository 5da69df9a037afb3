#pragma once

// A fresh frame of a 3D view read back from its window's back buffer.

#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QImage>

inline QImage viewPicture(render::OgreView& view)
{
    view.update();
    Ogre::RenderWindow* window = view.getRenderWindow();
    QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()), QImage::Format_RGBA8888);
    const Ogre::PixelBox pixels(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), pixels,
                                 Ogre::RenderTarget::FB_BACK);
    return image;
}
