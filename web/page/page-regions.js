// The extended mode's mouse regions on the page: outlined under the pointer, and a click shows what
// the region would send (nothing is sent anywhere).
export class RegionHover {
  #regions = [];
  #current = null;

  constructor(canvas, outline, onClick) {
    this.canvas = canvas;
    this.outline = outline;
    canvas.addEventListener('mousemove', (e) => this.#move(e));
    canvas.addEventListener('mouseleave', () => this.#highlight(null));
    canvas.addEventListener('click', () => { if (this.#current) onClick(this.#current.text); });
  }

  setRegions(regions) {
    this.#regions = regions;
    this.#highlight(null);
  }

  // The screen point under the pointer, and the first region that holds it.
  #move(event) {
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * this.canvas.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * this.canvas.height) / box.height);
    this.#highlight(this.#regions.find((r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) ?? null);
  }

  #highlight(region) {
    this.#current = region;
    this.canvas.style.cursor = region ? 'pointer' : '';
    this.canvas.title = region ? `Would send: ${region.text}` : '';
    this.outline.hidden = !region;
    if (!region) return;
    const sx = this.canvas.clientWidth / this.canvas.width;
    const sy = this.canvas.clientHeight / this.canvas.height;
    Object.assign(this.outline.style, {
      left: `${region.left * sx}px`, top: `${region.top * sy}px`,
      width: `${(region.right - region.left + 1) * sx}px`, height: `${(region.bottom - region.top + 1) * sy}px`,
    });
  }
}
