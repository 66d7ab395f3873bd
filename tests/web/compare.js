// Loaded into every test page: compares a picture (a canvas, or PNG bytes) with a reference PNG,
// decoded by the browser with no colour conversion. Defines window.scenovaCompare.
(() => {
  async function pixelsOfPng(blob) {
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height);
  }

  function differing(actual, expected) {
    if (actual.width !== expected.width || actual.height !== expected.height)
      return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
    let count = 0;
    for (let i = 0; i < actual.data.length; i += 4)
      if (actual.data[i] !== expected.data[i] || actual.data[i + 1] !== expected.data[i + 1] ||
          actual.data[i + 2] !== expected.data[i + 2]) ++count;
    return count === 0 ? '' : `${count} pixels differ`;
  }

  // '' when equal, otherwise what differs (or why the reference could not be read).
  window.scenovaCompare = async (picture, referenceUrl) => {
    const response = await fetch(referenceUrl);
    if (!response.ok) return `no reference ${referenceUrl} (${response.status})`;
    const expected = await pixelsOfPng(await response.blob());
    let actual;
    if (picture instanceof HTMLCanvasElement) {
      actual = picture.getContext('2d').getImageData(0, 0, picture.width, picture.height);
    } else {
      actual = await pixelsOfPng(new Blob([picture], { type: 'image/png' }));
    }
    return differing(actual, expected);
  };
})();
