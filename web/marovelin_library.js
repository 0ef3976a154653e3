// The page side of the module's platform calls; each one hands over to the page (MV, in the shell).
mergeInto(LibraryManager.library, {
  mvWebCreateFont: function(face, cellHeight, symbol, ascentPtr) {
    var f = MV.createFont(UTF8ToString(face), cellHeight, symbol);
    HEAP32[ascentPtr >> 2] = f.ascent;
    return f.id;
  },
  mvWebTextWidth: function(font, text, length) {
    return MV.textWidth(font, UTF16ToString(text, length * 2));
  },
  mvWebDrawText: function(font, x, y, text, length, colour, background, opaque, pixels, width, height) {
    return MV.drawText(font, x, y, UTF16ToString(text, length * 2), colour >>> 0, background >>> 0, opaque,
                       pixels, width, height);
  },
  mvWebAddressFragment: function(buffer, size) {
    var fragment = location.hash.length > 1 ? location.hash.substring(1) : '';
    if (lengthBytesUTF8(fragment) + 1 > size) return -1;
    stringToUTF8(fragment, buffer, size);
    return lengthBytesUTF8(fragment);
  },
  mvWebShowMessage: function(text) { MV.showMessage(UTF8ToString(text)); },
  mvWebLayout: function(scaleOne, classic, extentWidth, extentHeight, panelZoom, widthPtr, heightPtr, scalePtr) {
    var size = MV.startLayout(scaleOne, classic, [extentWidth, extentHeight], panelZoom);
    HEAP32[widthPtr >> 2] = size[0];
    HEAP32[heightPtr >> 2] = size[1];
    HEAP32[scalePtr >> 2] = size[2];
  },
  mvWebPlacePanel: function(left, top, width, height, pageHeight) { MV.placePanel(left, top, width, height, pageHeight); },
  mvWebPlaceControl: function(index, x, y) { MV.placeControl(index, x, y); },
  mvWebRelayoutSoon: function() { setTimeout(MV.relayout, 0); },
  mvWebRelayoutNow: function() { MV.relayout(); },
  mvWebHideMessage: function() { MV.hideMessage(); },
  mvWebReload: function() { location.reload(); },
  mvWebAddMenuItem: function(popup, text, command) {
    MV.addMenuItem(UTF8ToString(popup), text ? UTF8ToString(text) : null, command);
  },
  mvWebSetMenuEnabled: function(enabled) { MV.setMenuEnabled(enabled); },
  mvWebPresent: function(pixels, width, height, left, top, right, bottom) {
    MV.present(pixels, width, height, left, top, right, bottom);
  },
  mvWebOpenHelp: function() { MV.openHelp(); },
  mvWebCloseHelp: function() { MV.closeHelp(); },
  mvWebShowEnded: function() { MV.showEnded(); },
  mvWebSceneHeld: function(frames) { MV.sceneHeld(frames); },
  mvWebOpenDialog: function(id, x, y, cx, cy, centred, fontPoints, hasCaption, caption, captionLength) {
    MV.openDialog(id, x, y, cx, cy, centred, fontPoints, hasCaption ? UTF16ToString(caption, captionLength * 2) : null);
  },
  mvWebAddControl: function(kind, id, text, length, x, y, cx, cy) {
    MV.addControl(UTF8ToString(kind), id, UTF16ToString(text, length * 2), x, y, cx, cy);
  },
  mvWebSetItemText: function(id, text, length) { MV.setItemText(id, UTF16ToString(text, length * 2)); },
  mvWebSetScrollBar: function(id, minimum, maximum, position) { MV.setScrollBar(id, minimum, maximum, position); },
  mvWebCloseDialog: function(id) { MV.closeDialog(id); },
  mvWebDescribeBar: function(id, name, valueLabelId, valuePrefix, valueSuffix) {
    MV.describeBar(id, UTF8ToString(name), valueLabelId, UTF8ToString(valuePrefix), UTF8ToString(valueSuffix));
  },
  mvWebNameDemonstration: function(name) { MV.nameDemonstration(UTF8ToString(name)); },
});
