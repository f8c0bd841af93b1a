// The form's surface in the screen's own pixels (FormSurfaceWeb.h).
// Included in the program's script ahead of the compiled code.
//
// The layer paints in client pixels, which are CSS pixels; the screen may
// have more or fewer pixels than that (window.devicePixelRatio). A canvas
// the browser stretches comes out blurred, so the surface's canvas keeps a
// pixel for each of the screen's, and everything painted on it is mapped:
// client pixel c covers the device pixels from round(c × ratio) up to
// round((c + 1) × ratio). Each client pixel so lands on whole device
// pixels, and a line one client pixel wide stays one solid colour at any
// ratio. At ratio 1 the mapping is the identity.
Module.devicePixels = {
  // The canvas's device pixels per client pixel; 1 for a canvas that was
  // never fitted (a text cell rendered for the program's own raster).
  ratio: function (canvas) { return canvas.nahodnaRatio || 1; },

  // The device pixel at which client pixel c begins.
  at: function (canvas, c) { return Math.round(c * this.ratio(canvas)); },

  // The device pixel under the centre of client pixel c, one of those it
  // covers (at a ratio below 1 a client pixel may cover none).
  under: function (canvas, c) { return Math.floor((c + 0.5) * this.ratio(canvas)); },

  // A rectangle of client pixels as [x, y, width, height] of device pixels.
  rect: function (canvas, left, top, width, height) {
    var x = this.at(canvas, left), y = this.at(canvas, top);
    return [x, y, this.at(canvas, left + width) - x, this.at(canvas, top + height) - y];
  },

  // A CSS font of the form CssFont makes, "[bold ]NNpx ...", at the size
  // it has on the canvas's device pixels.
  font: function (canvas, css) {
    var ratio = this.ratio(canvas);
    return css.replace(/^(bold )?(\d+)px/, function (all, bold, size) { return (bold || '') + size * ratio + 'px'; });
  },

  // Gives the canvas a backing store for a client area of that size at the
  // screen's present ratio (its pixels are lost). The browser shows it
  // pixel for pixel only if its CSS size times the ratio is exactly that
  // store's, and lays it out in fractions of a CSS pixel that 566.4 is
  // not; so its CSS size is the first whole number of CSS pixels from the
  // client area's on that is a whole number of device pixels (568 at 1.25).
  // The client area shows only its own part of it.
  fit: function (canvas, width, height) {
    var ratio = window.devicePixelRatio || 1;
    canvas.nahodnaRatio = ratio;
    var across = this.wholeSize(width, ratio), down = this.wholeSize(height, ratio);
    canvas.width = Math.round(across * ratio);
    canvas.height = Math.round(down * ratio);
    canvas.style.width = across + 'px';
    canvas.style.height = down + 'px';
    this.place(canvas);
  },

  // Moves the canvas, within a device pixel, so that its top-left corner is
  // on a whole device pixel of the page (the client area's is not at 1.25,
  // at 46 CSS pixels from the top); the browser would otherwise draw it
  // half a pixel off, blending each pixel with the next. A transform moves
  // it by fractions the page's layout cannot hold, and moves nothing else.
  place: function (canvas) {
    var ratio = this.ratio(canvas), parent = canvas.parentElement;
    if (!parent) return;
    var bounds = parent.getBoundingClientRect();
    var shift = function (position) {
      var device = position * ratio;
      return Module.devicePixels.whole(device) ? 0 : (Math.round(device) - device) / ratio;
    };
    var x = shift(bounds.left + window.scrollX), y = shift(bounds.top + window.scrollY);
    canvas.style.transform = x || y ? 'translate(' + x + 'px, ' + y + 'px)' : '';
  },

  // The first length from `length` on, in whole CSS pixels, that is a
  // whole number of device pixels, or `length` itself at a ratio that has
  // none near.
  wholeSize: function (length, ratio) {
    for (var size = length; size < length + 64; ++size)
      if (this.whole(size * ratio)) return size;
    return length;
  },

  // Whether a length in device pixels is whole, but for the error of a
  // ratio the browser holds in single precision (1.1 is 1.100000023841858).
  whole: function (length) { return Math.abs(length - Math.round(length)) < 1e-3; },

  // Runs changed() each time the screen's ratio changes, as a zoom or a
  // move to another screen does, until the function it returns is called;
  // a media query matches one ratio only, so it is asked anew after each change.
  watch: function (changed) {
    var query;
    function ask() {
      query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
      query.addEventListener('change', follow, {once: true});
    }
    function follow() {
      ask();
      changed();
    }
    ask();
    return function () { query.removeEventListener('change', follow); };
  },

  // A raster of client pixels (RGBA bytes, row by row) placed at client
  // (x, y) of the canvas, as image data of the device pixels it covers:
  // each device pixel takes the colour of the client pixel it lies in.
  scaled: function (canvas, x, y, width, height, bytes) {
    var area = this.rect(canvas, x, y, width, height);
    if (area[2] === width && area[3] === height) return new ImageData(bytes, width, height);
    if (this.ratio(canvas) < 1) return this.shrunk(canvas, x, y, width, height, bytes, area);
    var columns = this.covering(canvas, x, width, area[0], area[2]);
    var rows = this.covering(canvas, y, height, area[1], area[3]);
    var source = new Uint32Array(bytes.buffer, bytes.byteOffset, width * height);
    var out = new Uint32Array(area[2] * area[3]);
    for (var j = 0; j < area[3]; ++j) {
      var from = rows[j] * width, to = j * area[2];
      // A device row under the same client row as the one above is a copy of it.
      if (j > 0 && rows[j] === rows[j - 1]) out.copyWithin(to, to - area[2], to);
      else for (var i = 0; i < area[2]; ++i) out[to + i] = source[from + columns[i]];
    }
    return new ImageData(new Uint8ClampedArray(out.buffer), area[2], area[3]);
  },

  // Below ratio 1 some device pixels lie under two client pixels, and the
  // nearest of them would drop whole lines (the chart's x axis at 75 %);
  // such a device pixel takes the darker of them, so every line stays.
  shrunk: function (canvas, x, y, width, height, bytes, area) {
    var source = new Uint32Array(bytes.buffer, bytes.byteOffset, width * height);
    var out = new Uint32Array(area[2] * area[3]);
    var taken = new Uint8Array(out.length);
    var lightness = function (pixel) { return (pixel & 0xff) + (pixel >> 8 & 0xff) + (pixel >> 16 & 0xff); };
    for (var j = 0; j < height; ++j) {
      var row = Math.min(this.at(canvas, y + j) - area[1], area[3] - 1);
      for (var i = 0; i < width; ++i) {
        var at = row * area[2] + Math.min(this.at(canvas, x + i) - area[0], area[2] - 1);
        var pixel = source[j * width + i];
        if (!taken[at] || lightness(pixel) < lightness(out[at])) out[at] = pixel;
        taken[at] = 1;
      }
    }
    return new ImageData(new Uint8ClampedArray(out.buffer), area[2], area[3]);
  },

  // For each of `count` device pixels from `first` on, the index of the
  // client pixel, of `length` from `start` on, that it lies in.
  covering: function (canvas, start, length, first, count) {
    var index = new Int32Array(count);
    for (var c = 0; c < length; ++c)
      for (var d = this.at(canvas, start + c); d < this.at(canvas, start + c + 1); ++d) index[d - first] = c;
    return index;
  },
};
