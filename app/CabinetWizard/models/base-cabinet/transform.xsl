<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="820"/>
<xsl:param name="depth" select="578"/>
<xsl:param name="thickness" select="18"/>
<xsl:param name="shelf_play" select="1"/>
<xsl:param name="door_reveal" select="3"/>
<xsl:param name="door_height_reveal" select="4"/>
<xsl:param name="door_gap" select="3"/>
<xsl:param name="toe_height" select="100"/>
<xsl:param name="toe_depth" select="50"/>
<xsl:param name="base" select="1"/>
<xsl:param name="door" select="1"/>
<!-- The door stands in front of the carcass, which starts one board thickness back. -->
<xsl:variable name="front" select="$thickness"/>
<xsl:variable name="carcassDepth" select="$depth - $thickness"/>
<xsl:variable name="inner" select="$width - 2 * $thickness"/>
<!-- The carcass box above the toe space: on legs its sides start there, notched they reach the floor. -->
<xsl:variable name="floor" select="$toe_height"/>
<xsl:variable name="onLegs" select="$base = 1"/>
<xsl:template name="box">
  <xsl:param name="width"/>
  <xsl:param name="height"/>
  <xsl:param name="depth"/>
  <xsl:param name="left" select="0"/>
  <xsl:param name="bottom" select="0"/>
  <xsl:param name="atFront" select="0"/>
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
  <loc><left><xsl:value-of select="$left"/></left><bottom><xsl:value-of select="$bottom"/></bottom><front><xsl:value-of select="$atFront"/></front></loc>
</xsl:template>
<xsl:template name="side">
  <xsl:param name="name"/>
  <xsl:param name="readable"/>
  <xsl:param name="left"/>
  <board name="{$name}" readable_name="{$readable}">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$thickness"/>
      <xsl:with-param name="height" select="$height - $floor * number($onLegs)"/>
      <xsl:with-param name="depth" select="$carcassDepth"/>
      <xsl:with-param name="left" select="$left"/>
      <xsl:with-param name="bottom" select="$floor * number($onLegs)"/>
      <xsl:with-param name="atFront" select="$front"/>
    </xsl:call-template>
    <orientation>v</orientation>
    <!-- Cut out of the front lower corner: the toe space runs free past the sides. -->
    <xsl:if test="not($onLegs) and $toe_height &gt; 0">
      <notch><height><xsl:value-of select="$toe_height"/></height><depth><xsl:value-of select="$toe_depth"/></depth></notch>
    </xsl:if>
  </board>
</xsl:template>
<xsl:template name="door">
  <xsl:param name="name"/>
  <xsl:param name="readable"/>
  <xsl:param name="left"/>
  <xsl:param name="doorWidth"/>
  <xsl:variable name="doorHeight" select="$height - $floor - $door_height_reveal"/>
  <door name="{$name}" readable_name="{$readable}">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$doorWidth"/>
      <xsl:with-param name="height" select="$doorHeight"/>
      <xsl:with-param name="depth" select="$thickness"/>
      <xsl:with-param name="left" select="$left"/>
      <xsl:with-param name="bottom" select="$floor + $door_height_reveal div 2"/>
    </xsl:call-template>
    <board name="{$name}Panel" readable_name="{$readable} panel">
      <dim><width><xsl:value-of select="$doorWidth"/></width><height><xsl:value-of select="$doorHeight"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
      <orientation>f</orientation>
    </board>
  </door>
</xsl:template>
<xsl:template match="/">
<assembly name="cabinet" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
  <xsl:call-template name="side">
    <xsl:with-param name="name">leftSide</xsl:with-param>
    <xsl:with-param name="readable">Left side</xsl:with-param>
    <xsl:with-param name="left" select="0"/>
  </xsl:call-template>
  <xsl:call-template name="side">
    <xsl:with-param name="name">rightSide</xsl:with-param>
    <xsl:with-param name="readable">Right side</xsl:with-param>
    <xsl:with-param name="left" select="$width - $thickness"/>
  </xsl:call-template>
  <board name="bottom" readable_name="Bottom">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$inner"/>
      <xsl:with-param name="height" select="$thickness"/>
      <xsl:with-param name="depth" select="$carcassDepth"/>
      <xsl:with-param name="left" select="$thickness"/>
      <xsl:with-param name="bottom" select="$floor"/>
      <xsl:with-param name="atFront" select="$front"/>
    </xsl:call-template>
    <orientation>h</orientation>
  </board>
  <board name="top" readable_name="Top">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$inner"/>
      <xsl:with-param name="height" select="$thickness"/>
      <xsl:with-param name="depth" select="$carcassDepth"/>
      <xsl:with-param name="left" select="$thickness"/>
      <xsl:with-param name="bottom" select="$height - $thickness"/>
      <xsl:with-param name="atFront" select="$front"/>
    </xsl:call-template>
    <orientation>h</orientation>
  </board>
  <board name="back" readable_name="Back">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$inner"/>
      <xsl:with-param name="height" select="$height - $floor - 2 * $thickness"/>
      <xsl:with-param name="depth" select="$thickness"/>
      <xsl:with-param name="left" select="$thickness"/>
      <xsl:with-param name="bottom" select="$floor + $thickness"/>
      <xsl:with-param name="atFront" select="$depth - $thickness"/>
    </xsl:call-template>
    <orientation>f</orientation>
  </board>
  <!-- Narrower than the inside by its play on each side, so that it goes in; in front of the back. -->
  <board name="shelf" readable_name="Shelf">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$inner - 2 * $shelf_play"/>
      <xsl:with-param name="height" select="$thickness"/>
      <xsl:with-param name="depth" select="$carcassDepth - $thickness"/>
      <xsl:with-param name="left" select="$thickness + $shelf_play"/>
      <xsl:with-param name="bottom" select="$floor + floor(($height - $floor) div 2)"/>
      <xsl:with-param name="atFront" select="$front"/>
    </xsl:call-template>
    <orientation>h</orientation>
  </board>
  <!-- On legs the plinth runs the cabinet's whole width under the sides; notched sides hold the toe kick between them. -->
  <xsl:if test="$toe_height &gt; 0 and $onLegs">
  <board name="plinth" readable_name="Plinth">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$width"/>
      <xsl:with-param name="height" select="$toe_height"/>
      <xsl:with-param name="depth" select="$thickness"/>
      <xsl:with-param name="atFront" select="$front + $toe_depth"/>
    </xsl:call-template>
    <orientation>f</orientation>
  </board>
  </xsl:if>
  <xsl:if test="$toe_height &gt; 0 and not($onLegs)">
  <board name="toeKick" readable_name="Toe kick">
    <xsl:call-template name="box">
      <xsl:with-param name="width" select="$inner"/>
      <xsl:with-param name="height" select="$toe_height"/>
      <xsl:with-param name="depth" select="$thickness"/>
      <xsl:with-param name="left" select="$thickness"/>
      <xsl:with-param name="atFront" select="$front + $toe_depth"/>
    </xsl:call-template>
    <orientation>f</orientation>
  </board>
  </xsl:if>
  <!-- The doors keep their reveal to the cabinet's edges (half of it on each) and their gap to each other. -->
  <xsl:if test="$door = 1">
    <xsl:call-template name="door">
      <xsl:with-param name="name">door</xsl:with-param>
      <xsl:with-param name="readable">Door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2"/>
      <xsl:with-param name="doorWidth" select="$width - $door_reveal"/>
    </xsl:call-template>
  </xsl:if>
  <xsl:if test="$door = 2">
    <xsl:variable name="leaf" select="($width - $door_reveal - $door_gap) div 2"/>
    <xsl:call-template name="door">
      <xsl:with-param name="name">leftDoor</xsl:with-param>
      <xsl:with-param name="readable">Left door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2"/>
      <xsl:with-param name="doorWidth" select="$leaf"/>
    </xsl:call-template>
    <xsl:call-template name="door">
      <xsl:with-param name="name">rightDoor</xsl:with-param>
      <xsl:with-param name="readable">Right door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2 + $leaf + $door_gap"/>
      <xsl:with-param name="doorWidth" select="$leaf"/>
    </xsl:call-template>
  </xsl:if>
</assembly>
</xsl:template>
</xsl:stylesheet>
