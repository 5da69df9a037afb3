/*
 * Writes a zipped template and stylesheet into a temporary folder, opens that archive in the
 * producer and then drives one width parameter back and forth. change() sets the parameter and
 * runs the event loop until the producer's completion signal, connected in the constructor, sets
 * mDelivered. opened() has to be true before change() is called, since change() uses mWidth
 * without a check.
 */
#pragma once

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// The cabinet wizard's model of 60 boards opened in a producer, with the settings in a folder
// of its own. A width change runs the transformation and builds the preview assembly.
class SixtyBoardCabinet
{
public:
    // The stylesheet divides the height by a literal 60, so the two numbers must change together.
    // At a height of 720 the boards start 12 apart, the last one at 708.
    static constexpr int kBoards = 60;

    SixtyBoardCabinet()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.path());
        const QString archive = mDir.filePath("sixty.pcab");
        dal_test::writeZip(archive, {{"template.xml", templateXml()}, {"transform.xsl", transformXsl()}});
        mOpened = mProducer.setConfigurationPath(archive);
        QObject::connect(&mProducer, &CabinetBuilder::CWAProducer::sig_configurationProcessingCompleted,
                         [this] { mDelivered = true; });
        mWidth = mProducer.parameters().parametersWithName("width");
    }
    // The connected lambda holds this object's address, so the object has to stay where it was
    // built.
    SixtyBoardCabinet(const SixtyBoardCabinet&) = delete;
    SixtyBoardCabinet& operator=(const SixtyBoardCabinet&) = delete;

    bool opened() const { return mOpened && mWidth; }
    CabinetBuilder::CWAProducer& producer() { return mProducer; }
    ScriptedPrompt& prompt() { return mPrompt; }

    // One width change, to its delivery.
    void change()
    {
        // Cleared before the value is set, so that a delivery made inside setValue() counts too.
        mDelivered = false;
        // The first call gives 610 and the second 600; as the template starts at 600, every call
        // is a real change.
        mWidth->setValue(QString::number(600 + (++mStep % 2) * 10));
        while (!mDelivered)
            QCoreApplication::processEvents();
    }

private:
    static QByteArray templateXml()
    {
        QByteArray xml =
            "<cabinet><property name=\"width\">600</property><property name=\"height\">720</property><parts>";
        // Counted from 1 because the stylesheet places a board by @i - 1, which puts the first at
        // the bottom.
        for (int i = 1; i <= kBoards; ++i)
            xml += "<part i=\"" + QByteArray::number(i) + "\"/>";
        return xml + "</parts></cabinet>";
    }

    static QByteArray transformXsl()
    {
        return R"xsl(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:template match="/">
<assembly name="cab" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height>
  <depth>560</depth></dim>
  <xsl:for-each select="cabinet/parts/part">
    <board name="b{@i}" readable_name="Board {@i}" sort_order="{@i}">
      <dim><width><xsl:value-of select="$width - 36"/></width><height>18</height><depth>540</depth></dim>
      <loc><left>18</left><bottom><xsl:value-of select="(@i - 1) * ($height div 60)"/></bottom><front>0</front></loc>
      <orientation>h</orientation><grain>x</grain><material>sheet_goods</material>
    </board>
  </xsl:for-each>
</assembly>
</xsl:template>
</xsl:stylesheet>)xsl";
    }

    QTemporaryDir mDir;
    ScriptedPrompt mPrompt;
    // Declared after mPrompt, which it is built with, and after mDir, so that it is gone before
    // the folder is removed.
    CabinetBuilder::CWAProducer mProducer{mPrompt};
    CabinetBuilder::Param* mWidth = nullptr;
    bool mOpened = false;
    bool mDelivered = false;
    int mStep = 0;
};
