#include "HostileTransforms.h"

namespace cabinetwizard_test {
namespace {

QByteArray stylesheet(const QByteArray& body)
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n" + body +
           "\n</xsl:stylesheet>";
}

QByteArray nodes(int count) { return "<t>" + QByteArray("<n/>").repeated(count) + "</t>"; }

// A string doubled the given number of times, then its length.
QByteArray doubling(int times)
{
    return stylesheet(QByteArray(R"X(<xsl:template match="/"><r><xsl:call-template name="twice">
  <xsl:with-param name="s" select="'ab'"/><xsl:with-param name="n" select=")X") + QByteArray::number(times) +
                      R"X("/></xsl:call-template></r></xsl:template>
<xsl:template name="twice"><xsl:param name="s"/><xsl:param name="n"/><xsl:choose>
  <xsl:when test="$n &gt; 0"><xsl:call-template name="twice"><xsl:with-param name="s" select="concat($s, $s)"/>
    <xsl:with-param name="n" select="$n - 1"/></xsl:call-template></xsl:when>
  <xsl:otherwise><xsl:value-of select="$s"/></xsl:otherwise></xsl:choose></xsl:template>)X");
}

} // namespace

std::vector<HostileTransform> hostileTransforms()
{
    QHash<QString, QVariant> manyParameters;
    for (int i = 0; i < 100000; ++i)
        manyParameters.insert(QString("p%1").arg(i), i);
    const QByteArray entity = "<!DOCTYPE t [<!ENTITY e \"" + QByteArray(10000, 'x') + "\">]><t>" +
                              QByteArray("&e;").repeated(50000) + "</t>";
    return {
        {"EntityUsed50000Times", entity,
         stylesheet(R"X(<xsl:template match="/"><r><xsl:value-of select="string-length(.)"/></r></xsl:template>)X"), {},
         "MB of memory", true},
        {"CubicXPath", nodes(400),
         stylesheet(R"X(<xsl:template match="/"><r><xsl:value-of select="count(//n[count(//n[count(//n) &gt; 0]) &gt; 0])"/></r></xsl:template>)X"),
         {},
         "XPath operations"},
        {"StringDoubled32Times", "<t/>", doubling(32), {}, "MB of memory"},
        {"TwentyThousandBoards", nodes(150),
         stylesheet(R"X(<xsl:template match="/"><assembly><xsl:for-each select="//n"><xsl:for-each select="//n">
  <board name="b"><dim><width>1</width><height>1</height><depth>1</depth></dim></board></xsl:for-each></xsl:for-each>
  </assembly></xsl:template>)X"),
         {},
         "more than 1000 boards"},
        {"HundredThousandParameters", "<t/>", stylesheet(R"X(<xsl:template match="/"><r/></xsl:template>)X"),
         manyParameters, "more than the 1000 allowed"},
        {"ResultOf8MB", "<t/>", doubling(22), {}, "bytes, more than the 4194304 allowed"},
    };
}

} // namespace cabinetwizard_test
