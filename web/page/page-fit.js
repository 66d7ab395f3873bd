// The screen's size on the page: the monitor's 4:3 shape at the largest whole multiple of 640 x 480
// that fits the window (smaller only when even 1x does not fit), or the pixels 1:1.
export function fitScreen(canvas, { oneToOne }) {
  if (oneToOne) {
    canvas.style.width = `${canvas.width / devicePixelRatio}px`;
    canvas.style.height = `${canvas.height / devicePixelRatio}px`;
    return;
  }
  const top = canvas.getBoundingClientRect().top + window.scrollY;
  const roomWidth = Math.max(document.documentElement.clientWidth - 24, 160);
  const roomHeight = Math.max(window.innerHeight - top - 12, 120);
  const whole = Math.floor(Math.min(roomWidth / 640, roomHeight / 480));
  const factor = whole >= 1 ? whole : Math.min(roomWidth / 640, roomHeight / 480);
  canvas.style.width = `${Math.floor(640 * factor)}px`;
  canvas.style.height = `${Math.floor(480 * factor)}px`;
}
