// The embed: <script type="module" src="scenova-art.js"></script> and then
// <scenova-art src="ART.RIP" baud="9600" extended="0"></scenova-art>. Every one on a page shares one
// worker; a click or key on one finishes its playback. It sizes like an image: 4:3, 640 px wide unless styled.
import { kHeight, kWidth, paint, Playback, sharedClient } from './scenova-client.js';

const kStyle = `:host { display: inline-block; width: 640px; max-width: 100%; aspect-ratio: 4 / 3; background: #000; }
canvas { display: block; width: 100%; height: 100%; image-rendering: pixelated; image-rendering: crisp-edges; }
p { margin: 0; padding: 8px; color: #ff8080; font: 14px system-ui, sans-serif; }`;

class ScenovaArt extends HTMLElement {
  static observedAttributes = ['src', 'baud', 'extended'];
  #canvas;
  #playback = null;

  constructor() {
    super();
    const root = this.attachShadow({ mode: 'open' });
    root.innerHTML = `<style>${kStyle}</style><canvas width="${kWidth}" height="${kHeight}" part="screen"></canvas>`;
    this.#canvas = root.querySelector('canvas');
    this.tabIndex = 0;
    this.addEventListener('click', () => this.#playback?.finish());
    this.addEventListener('keydown', () => this.#playback?.finish());
    this.drawn = Promise.resolve(null);
  }

  connectedCallback() {
    sharedClient().warmUp();
    this.#load();
  }

  attributeChangedCallback() {
    if (this.isConnected) this.#load();
  }

  #fail(text) {
    let note = this.shadowRoot.querySelector('p');
    if (!note) note = this.shadowRoot.appendChild(document.createElement('p'));
    note.textContent = text;
    this.dataset.error = text;
  }

  // Fetches the file and draws it; `drawn` settles with the final picture's reply (null on failure).
  #load() {
    const src = this.getAttribute('src');
    if (!src) return;
    this.#playback?.cancel();
    this.drawn = this.#draw(src);
  }

  async #draw(src) {
    let bytes;
    try {
      const response = await fetch(src);
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      bytes = await response.arrayBuffer();
    } catch (error) {
      this.#fail(`${src} could not be loaded: ${error.message}`);
      return null;
    }
    const playback = new Playback(sharedClient(), bytes, {
      baud: Number(this.getAttribute('baud')) || 0,
      extended: this.getAttribute('extended') !== '0',
    }, (reply) => { if (this.#playback === playback) paint(this.#canvas, reply.rgba); });
    this.#playback = playback;
    const reply = await playback.done.catch((error) => (this.#fail(error.message), null));
    if (reply) this.dataset.drawn = src;
    return reply;
  }
}

if (!customElements.get('scenova-art')) customElements.define('scenova-art', ScenovaArt);
